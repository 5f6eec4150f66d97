#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/IClickReceiver.h"

namespace engine::ui {

// A control that runs its listeners when clicked.
class Button : public Control, public IClickReceiver {
 public:
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }

  // Runs the listeners, as a click does; nothing while the button does not react. Listeners may add or
  // remove listeners: the change counts from the next click.
  void Click();
  void OnClicked(const PointerEvent& event) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine::ui
