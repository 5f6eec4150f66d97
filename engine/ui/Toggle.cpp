/*
 * Holds an on/off value and shows it by enabling or disabling a checkmark. Clicks reach SetIsOn,
 * which stores through SetIsOnSilently before it calls the listeners.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  SetIsOnSilently(on);
  // A copy, so a listener may add or clear listeners while the loop runs.
  const std::vector<std::function<void(bool)>> listeners = listeners_;
  for (const auto& listener : listeners) listener(on);
}

void Toggle::SetIsOnSilently(bool on) {
  on_ = on;
  ShowState();
}

void Toggle::AddListener(std::function<void(bool)> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::SetCheckmark(Visual* checkmark) {
  checkmark_ = ComponentRef<Visual>(checkmark);
  ShowState();
}

void Toggle::OnClicked(const PointerEvent& /*event*/) {
  if (IsInteractable()) SetIsOn(!on_);
}

void Toggle::OnEnabled() {
  Control::OnEnabled();
  ShowState();
}

void Toggle::ShowState() {
  if (Visual* checkmark = checkmark_.Get()) checkmark->SetEnabled(on_);
}

}  // namespace engine::ui
