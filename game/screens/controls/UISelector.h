#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace game {

// A row of buttons of which one is highlighted: each button's highlight is the first image on it or
// below it, opaque on the chosen button and transparent on the others. The buttons are the ones below
// the selector when it is created, in hierarchy order, hidden ones included; a click on one selects it.
class UISelector : public engine::Component {
 public:
  int CurrentSelection() const { return currentSelection; }
  // Highlights the button and tells the listener, even when it was highlighted already. An index
  // without a button is ignored.
  void Select(int selection);
  // Replaces the listener.
  void AddOnSelectionChangeListener(std::function<void(int)> action) {
    selectionChangeAction = std::move(action);
  }

  const std::vector<engine::ui::Image*>& Selectors() const { return selectors; }

 protected:
  void OnCreated() override;

 private:
  int currentSelection = 0;
  std::function<void(int)> selectionChangeAction;
  std::vector<engine::ui::Image*> selectors;
};

}  // namespace game
