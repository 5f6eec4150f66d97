#pragma once

#include <glm/vec2.hpp>

#include "scene/ui/UiTokens.h"

namespace scene {

// Every number of the game screen's head-up display, in reference pixels. The table is the hero: the
// score, moves and clock sit on a thin strip along the top edge, the tools on a panel along the bottom
// edge, and the camera keeps the cards between the two.
struct GameScreenLayout {
  // The bars' panels reach this far past the screen's edges, so that only their inner corners are round.
  static constexpr float PAST_THE_EDGE = 48.0f;

  // A strip of three columns, each a caption over its value.
  static constexpr float TOP_BAR_HEIGHT = 132.0f;
  static constexpr float TOP_BAR_COLUMN_WIDTH = 1.0f / 3.0f;
  static constexpr float CAPTION_HEIGHT = 44.0f;
  static constexpr float CAPTION_FROM_TOP = 14.0f;
  static constexpr float VALUE_HEIGHT = 64.0f;
  static constexpr float VALUE_FROM_TOP = CAPTION_FROM_TOP + CAPTION_HEIGHT;
  static constexpr float VALUE_SIZE = UiTokens::HEADING_SIZE;
  // The glow behind the score when it changes: a little larger than its value.
  static constexpr glm::vec2 SCORE_GLOW_SIZE{300.0f, 120.0f};

  // The panel of tools, which slides out below the bottom edge while it is not needed.
  static constexpr float BOTTOM_PANEL_HEIGHT = UiTokens::ICON_BUTTON_SIZE + 2.0f * UiTokens::SPACE_M;
  static constexpr float TOOL_SIZE = UiTokens::ICON_BUTTON_SIZE;
  // Tip, magic wand, undo and menu, evenly spread over the panel: each centred on its share of the width,
  // and never further apart than a thumb travels comfortably on a wide screen.
  static constexpr int TOOL_COUNT = 4;
  static constexpr int MENU_SLOT = 3;
  static constexpr float TOOLS_MAX_WIDTH = 900.0f;
  static constexpr float ToolX(int tool) {
    return (static_cast<float>(tool) - (TOOL_COUNT - 1) * 0.5f) * (TOOLS_MAX_WIDTH / TOOL_COUNT);
  }
  // The remaining uses of the magic wand, on a badge at the icon's top right.
  static constexpr float BADGE_SIZE = 52.0f;
  static constexpr glm::vec2 BADGE_OFFSET{UiTokens::ICON_SIZE * 0.42f, UiTokens::ICON_SIZE * 0.42f};
  static constexpr float BADGE_TEXT_SIZE = UiTokens::CAPTION_SIZE;

  // The auto-complete button takes the three tools' place as one wide primary button; the menu stays.
  static constexpr glm::vec2 AUTO_COMPLETE_SIZE{(MENU_SLOT - 1) * (TOOLS_MAX_WIDTH / TOOL_COUNT) + TOOL_SIZE,
                                                UiTokens::BUTTON_HEIGHT};
  // Centred on the three tools' places.
  static constexpr float AUTO_COMPLETE_X =
      ((MENU_SLOT - 1) * 0.5f - (TOOL_COUNT - 1) * 0.5f) * (TOOLS_MAX_WIDTH / TOOL_COUNT);
  static constexpr float AUTO_COMPLETE_ICON_SIZE = 64.0f;

  // A banner strip under the panel, which the panel rises above when it shows; none is shown in this
  // edition.
  static constexpr float BANNER_HEIGHT = 0.0f;
};

}  // namespace scene
