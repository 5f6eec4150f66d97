/*
 * Collects the highlight image of each button at creation and moves the highlight when a choice is
 * made. A button's place in the list is its choice number, shared by the images, the click
 * listeners and the selection callback.
 */
#include "game/screens/controls/UISelector.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void UISelector::OnCreated() {
  const std::vector<engine::ui::Button*> buttons = Object().CollectInChildren<engine::ui::Button>(true);
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    engine::ui::Button& button = *buttons[index];
    auto* image = button.Object().FindInChildren<engine::ui::Image>(true);
    if (image == nullptr) {
      throw std::logic_error("The choice \"" + button.Object().Name() + "\" has no image to highlight");
    }
    selectors.push_back(image);
    button.AddListener([this, selection = static_cast<int>(index)] { Select(selection); });
  }
}

void UISelector::Select(int selection) {
  // With no buttons the size is 0 and every index is turned away, so the initial selection of 0 is
  // not used to reach into an empty list.
  if (selection < 0 || selection >= static_cast<int>(selectors.size())) {
    engine::Log::Warning("\"" + Object().Name() + "\" has no choice " + std::to_string(selection));
    return;
  }
  // Cleared before the new one is set, so that choosing the same button again leaves it opaque:
  // its alpha goes to 0, then back to 1.
  selectors[static_cast<std::size_t>(currentSelection)]->SetAlpha(0.0f);
  currentSelection = selection;
  selectors[static_cast<std::size_t>(selection)]->SetAlpha(1.0f);
  if (selectionChangeAction) selectionChangeAction(selection);
}

}  // namespace game
