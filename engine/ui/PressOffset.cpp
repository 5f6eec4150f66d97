/*
 * Checks the control every frame and shifts the target between its resting place and an offset
 * one, remembering which was shown last.
 */
#include "engine/ui/PressOffset.h"

namespace engine::ui {

void PressOffset::SetTarget(Control* control, RectTransform* target, glm::vec2 offset) {
  control_ = ComponentRef<Control>(control);
  target_ = ComponentRef<RectTransform>(target);
  rest_ = target != nullptr ? target->AnchoredPosition() : glm::vec2(0.0f);
  offset_ = offset;
  shownHeld_ = false;
}

void PressOffset::OnFrame() {
  const Control* control = control_.Get();
  Place(control != nullptr && control->IsHeld() && control->IsInteractable());
}

// A control hidden mid-press comes back at rest.
void PressOffset::OnDisabled() { Place(false); }

void PressOffset::Place(bool held) {
  // Writing only on a change leaves the target free to be moved by others between presses.
  if (held == shownHeld_) return;
  shownHeld_ = held;
  if (RectTransform* target = target_.Get())
    target->SetAnchoredPosition(rest_ + (held ? offset_ : glm::vec2(0.0f)));
}

}  // namespace engine::ui
