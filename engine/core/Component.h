#pragma once

#include <functional>
#include <string>

#include "engine/core/FrameDemand.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// Base of everything that lives on a scene object. The scene calls the hooks:
//   OnCreated     once, when the component first exists on an active object
//   OnEnabled     each time it becomes enabled and active
//   OnFirstFrame  once, just before its first frame call
//   OnFrame       every frame while enabled and active
//   OnDisabled    each time it stops being enabled and active (its waiting routines stop with it)
//   OnDestroyed   once, when its object is destroyed at the end of a frame
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  template <class T>
  T* Get() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Waiting routines run on this component and stop when it is disabled, deactivated or destroyed.
  // The routine runs at once up to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // A call after `delaySeconds` of scaled time, cancelled by name or when the component is destroyed.
  // A later call with the same name does not replace an earlier one; both run.
  void InvokeLater(const std::string& name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;

  // Asked, while enabled and active, whether it needs frames beyond those its input, tweens and waits
  // bring: a component that changes what is shown frame by frame on its own answers Now while it does, one
  // whose display changes at set times answers the next of them.
  virtual FrameDemand NeedsFrame() const { return FrameDemand::None(); }

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class SceneObject;
  friend class Scene;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool firstFrameDone_ = false;
  // Whether OnEnabled ran without a matching OnDisabled yet; keeps the pair balanced across
  // every path that changes activity (enable flag, SetActive, re-parenting, destruction).
  bool live_ = false;
  long creationIndex_ = 0;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Component::Get() const {
  return object_->Get<T>();
}
