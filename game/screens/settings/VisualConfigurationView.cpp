/*
 * Keeps the tabs, the rows of choices and the preview in step. A tab choice reaches ShowTab
 * through the listener, which leaves one row active and recolours the labels; the style methods
 * record the type, highlight its button and pass the style's picture to the previewer. One tab
 * number indexes the rows and the labels alike, so their orders must agree.
 */
#include "game/screens/settings/VisualConfigurationView.h"

#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/controls/UISelector.h"
#include "game/screens/settings/VisualPreviewer.h"
#include "game/settings/BackgroundStyle.h"
#include "game/settings/CardBackStyle.h"
#include "game/settings/CardFaceStyle.h"

namespace game {

namespace {

void Show(engine::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void VisualConfigurationView::OnFirstFrame() {
  ViewHandler::OnFirstFrame();
  if (tabsSelector == nullptr) return;
  // Added before the first Select, so that the listener is already in place for that choice.
  tabsSelector->AddOnSelectionChangeListener([this](int tab) { ShowTab(tab); });
  tabsSelector->Select(BACKGROUND_TAB);
}

void VisualConfigurationView::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  Show(visualLabel, strings.Visual);
  Show(cardFaceTabLabel, strings.CardFront);
  Show(cardBackTabLabel, strings.CardBack);
  Show(tableBackgroundTabLabel, strings.TableBackground);
}

void VisualConfigurationView::ShowTab(int tab) {
  for (std::size_t row = 0; row < visualSelectors.size(); ++row) {
    if (visualSelectors[row] != nullptr)
      visualSelectors[row]->Object().SetActive(static_cast<int>(row) == tab);
  }
  // Ordered by the tab constants: tab 1 gives cardFaceTabLabel the chosen colour and the other two
  // the plain one.
  engine::ui::Text* const labels[] = {tableBackgroundTabLabel, cardFaceTabLabel, cardBackTabLabel};
  for (int index = 0; index < 3; ++index) {
    if (labels[index] != nullptr)
      labels[index]->SetColor(index == tab ? chosenTabTextColor : otherTabTextColor);
  }
}

// The row must be 0 to 2, since the array access is not checked; a row without a selector is
// skipped. In the background row, choice 3 is GREEN.
void VisualConfigurationView::Select(int row, int choice) {
  if (UISelector* selector = visualSelectors[static_cast<std::size_t>(row)]) selector->Select(choice);
}

void VisualConfigurationView::SelectBackgroundStyle(const BackgroundStyle& style) {
  selectedBackgroundType = style.Type;
  Select(BACKGROUND_TAB, static_cast<int>(style.Type));
  if (visualPreviewer != nullptr) visualPreviewer->SetTableBackground(style);
}

void VisualConfigurationView::SelectCardFaceStyle(const CardFaceStyle& style) {
  selectedCardFaceType = style.Type;
  Select(CARD_FACE_TAB, static_cast<int>(style.Type));
  // An empty sheet has no front(), so the preview then keeps the face it had.
  if (visualPreviewer != nullptr && !style.CardFaceSpriteSheet.empty())
    visualPreviewer->SetCardFace(style.CardFaceSpriteSheet.front());
}

void VisualConfigurationView::SelectCardBackStyle(const CardBackStyle& style) {
  selectedCardBackType = style.Type;
  Select(CARD_BACK_TAB, static_cast<int>(style.Type));
  if (visualPreviewer != nullptr) visualPreviewer->SetCardBack(style.CardBack);
}

}  // namespace game
