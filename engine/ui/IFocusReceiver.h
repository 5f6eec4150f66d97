#pragma once

namespace engine::ui {

// A control that takes the keyboard while it has the focus. The event system gives the focus to one
// control at a time and takes it away when a press lands anywhere else.
class IFocusReceiver {
 public:
  virtual void OnFocusGained() = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~IFocusReceiver() = default;
};

}  // namespace engine::ui
