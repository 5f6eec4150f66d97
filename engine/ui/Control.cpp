/*
 * Keeps a control's held flag and shows its state as a tint. Presses, flag changes and frames all
 * end in RefreshTint, where not reacting wins over being held.
 */
#include "engine/ui/Control.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) held_ = false;
  RefreshTint();
}

bool Control::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Object()); }

// Once a picture has been set, a null or destroyed one gives nullptr, with no return to the
// object's own visual.
Visual* Control::StateVisual() const { return hasStateVisual_ ? stateVisual_.Get() : Get<Visual>(); }

void Control::SetStateVisual(Visual* visual) {
  // The old picture gets its normal tint back while StateVisual still finds it.
  if (Visual* previous = StateVisual()) previous->SetTint(NORMAL_TINT);
  stateVisual_ = ComponentRef<Visual>(visual);
  hasStateVisual_ = true;
  RefreshTint();
}

void Control::OnPressChanged(bool held) {
  held_ = held && IsInteractable();
  RefreshTint();
}

void Control::OnDisabled() {
  held_ = false;
  // Set directly, because RefreshTint leaves the picture alone when the control is not active and
  // enabled.
  if (Visual* visual = StateVisual()) visual->SetTint(NORMAL_TINT);
}

void Control::RefreshTint() {
  Visual* visual = StateVisual();
  if (visual == nullptr || !IsActiveAndEnabled()) return;
  if (!IsInteractable()) {
    visual->SetTint(disabledTint_);
  } else {
    visual->SetTint(held_ ? pressedTint_ : NORMAL_TINT);
  }
}

}  // namespace engine::ui
