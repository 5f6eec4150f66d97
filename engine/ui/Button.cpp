/*
 * Keeps click listeners and runs them in the order they were added, whether a touch or code asks
 * for the click.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace engine::ui {

void Button::AddListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Iterates a copy, since a listener that adds or clears listeners would invalidate iterators
  // into listeners_.
  const std::vector<std::function<void()>> listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

void Button::OnClicked(const PointerEvent& /*event*/) { Click(); }

}  // namespace engine::ui
