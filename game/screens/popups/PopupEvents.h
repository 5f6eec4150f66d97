#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

// Receives the presses of one popup layout's controls and hands them to whichever popup bound the layout
// last. A hidden layout forgets its bindings, so its controls do nothing until it is shown again.
class PopupEvents : public engine::Component {
 public:
  void SetOnPositiveButtonClick(std::function<void()> action) {
    positiveButtonClickAction = std::move(action);
  }
  void SetOnNegativeButtonClick(std::function<void()> action) {
    negativeButtonClickAction = std::move(action);
  }
  void SetOnCloseButtonClick(std::function<void()> action) { closeButtonClickAction = std::move(action); }
  void SetOnDismiss(std::function<void()> action) { dismissAction = std::move(action); }

  // Each plays the button click, then runs its binding.
  virtual void OnPositiveButtonClick();
  virtual void OnNegativeButtonClick();
  void OnCloseButtonClick();
  // Runs the dismiss binding, silently; nothing without one.
  virtual void Cancel();

 protected:
  void OnDisabled() override;
  // The binding runs from a copy: it usually hides the layout, which clears the binding under it.
  static void Run(const std::function<void()>& action);

  std::function<void()> positiveButtonClickAction;
  std::function<void()> negativeButtonClickAction;
  std::function<void()> closeButtonClickAction;
  std::function<void()> dismissAction;
};

}  // namespace game
