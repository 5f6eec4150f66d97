#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Control.h"
#include "engine/ui/IClickReceiver.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

// An on/off switch: a click flips it and its listeners hear the new value.
class Toggle : public Control, public IClickReceiver {
 public:
  bool IsOn() const { return on_; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool on);
  // For code that restores a stored value without it counting as the player's choice.
  void SetIsOnSilently(bool on);

  void AddListener(std::function<void(bool)> listener);
  void RemoveAllListeners() { listeners_.clear(); }

  // Shown while the switch is on.
  void SetCheckmark(Visual* checkmark);

  void OnClicked(const PointerEvent& event) override;

 protected:
  void OnEnabled() override;

 private:
  void ShowState();

  bool on_ = false;
  std::vector<std::function<void(bool)>> listeners_;
  ComponentRef<Visual> checkmark_;
};

}  // namespace engine::ui
