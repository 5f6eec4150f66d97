#pragma once

#include <array>

#include "engine/render/RenderDevice.h"
#include "game/screens/ViewHandler.h"
#include "game/settings/BackgroundType.h"
#include "game/settings/CardBackType.h"
#include "game/settings/CardFaceType.h"

namespace engine::ui {
class Text;
}

namespace game {

struct BackgroundStyle;
struct CardBackStyle;
struct CardFaceStyle;
class UISelector;
class VisualPreviewer;

// The visual choices: three tabs (table background, card face, card back), under them the row of choices
// of the chosen tab, and the preview of what is chosen. It only shows choices; the settings screen's
// controller applies and stores them. Every field is set in the scene; the labels may be left null.
class VisualConfigurationView : public ViewHandler {
 public:
  static constexpr int BACKGROUND_TAB = 0;
  static constexpr int CARD_FACE_TAB = 1;
  static constexpr int CARD_BACK_TAB = 2;

  VisualPreviewer* visualPreviewer = nullptr;
  UISelector* tabsSelector = nullptr;
  // In tab order; in each row, button i stands for the type of value i.
  std::array<UISelector*, 3> visualSelectors{};
  engine::ui::Text* visualLabel = nullptr;
  engine::ui::Text* tableBackgroundTabLabel = nullptr;
  engine::ui::Text* cardFaceTabLabel = nullptr;
  engine::ui::Text* cardBackTabLabel = nullptr;
  // The chosen tab's label reads on its highlight, the others' on the bare rail.
  engine::Color chosenTabTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color otherTabTextColor{1.0f, 1.0f, 1.0f, 1.0f};

  CardFaceType SelectedCardFaceType() const { return selectedCardFaceType; }
  CardBackType SelectedCardBackType() const { return selectedCardBackType; }
  BackgroundType SelectedBackgroundType() const { return selectedBackgroundType; }

  // Each highlights the style's choice in its row and puts it on the preview, also when it is the one
  // shown already.
  void SelectBackgroundStyle(const BackgroundStyle& style);
  void SelectCardFaceStyle(const CardFaceStyle& style);
  void SelectCardBackStyle(const CardBackStyle& style);

  void LoadStaticTexts() override;

 protected:
  // The labels, then the tabs hooked and the first one chosen.
  void OnFirstFrame() override;

 private:
  void ShowTab(int tab);
  void Select(int row, int choice);

  CardFaceType selectedCardFaceType = CardFaceType::CLASSIC;
  CardBackType selectedCardBackType = CardBackType::CLASSIC;
  BackgroundType selectedBackgroundType = BackgroundType::DEFAULT;
};

}  // namespace game
