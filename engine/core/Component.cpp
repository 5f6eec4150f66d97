/*
 * Switches a component between live and idle, and hands its routines and delayed calls to the
 * scheduler of its object's scene. Nearly every call goes through object_, so the component must
 * be attached to an object first.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no hook runs here.
  if (!object_->ActiveInHierarchy()) return;
  if (enabled_ && !live_) {
    // Set before the hook, so that OnEnabled can already start routines.
    live_ = true;
    OnEnabled();
  } else if (!enabled_ && live_) {
    live_ = false;
    // Routines stop before the hook, and with live_ already false StartRoutine refuses any that
    // OnDisabled tries to start.
    object_->GetScene().GetScheduler().StopAll(*this);
    OnDisabled();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!live_) {
    Log::Warning("A routine was not started on \"" + object_->Name() + "\": the component is inactive");
    return 0;
  }
  return object_->GetScene().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { object_->GetScene().GetScheduler().Stop(id); }

void Component::StopAllRoutines() { object_->GetScene().GetScheduler().StopAll(*this); }

void Component::InvokeLater(const std::string& name, float delaySeconds, std::function<void()> call) {
  object_->GetScene().GetScheduler().Invoke(*this, name, delaySeconds, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
  object_->GetScene().GetScheduler().Cancel(*this, name);
}

bool Component::IsInvoking(const std::string& name) const {
  return object_->GetScene().GetScheduler().IsInvoking(*this, name);
}

}  // namespace engine
