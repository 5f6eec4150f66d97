#pragma once

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"
#include "scene/ui/UiTokens.h"

namespace scene {

// Every number of the settings screen, in reference pixels: one tall panel over the dimmed screen below,
// a title bar with the close button, and under it a list that scrolls: the switches, the visual choices
// (tabs, a small table with a face between two backs, a grid of thumbnails), help with the rules button,
// then the version or the three match actions.
struct SettingsScreenLayout {
  static constexpr float PANEL_WIDTH = 960.0f;
  // From the screen's top and bottom edges.
  static constexpr float PANEL_MARGIN = UiTokens::SPACE_XL;
  static constexpr float TITLE_HEIGHT = 132.0f;
  static constexpr float PADDING = UiTokens::SPACE_L;
  static constexpr float CONTENT_WIDTH = PANEL_WIDTH - 2.0f * PADDING;

  static constexpr float SECTION_GAP = UiTokens::SPACE_XL;
  static constexpr float HEADING_HEIGHT = 72.0f;
  static constexpr float ROW_HEIGHT = 112.0f;
  static constexpr float ROW_GAP = 0.0f;
  static constexpr float DIVIDER = 2.0f;
  static constexpr engine::Color DIVIDER_COLOR{1.0f, 1.0f, 1.0f, 0.08f};
  static constexpr float SWITCH_SLOT = UiTokens::TOUCH_TARGET + UiTokens::SPACE_S;
  static constexpr float SEED_SLOT = 320.0f;

  // The visual choices.
  static constexpr float VISUAL_GAP = UiTokens::SPACE_M;
  static constexpr float TABS_HEIGHT = 104.0f;
  static constexpr float PREVIEW_HEIGHT = 400.0f;
  static constexpr glm::vec2 PREVIEW_CARD{200.0f, 280.0f};
  // The backs either side of the face, which overlaps them a little.
  static constexpr float PREVIEW_BACK_X = 175.0f;
  static constexpr engine::Color PREVIEW_FRAME_COLOR{0.0f, 0.0f, 0.0f, 0.35f};
  static constexpr float PREVIEW_FRAME = 4.0f;
  // Thumbnails in lines of five, each with its brass ring when chosen; they keep the cards' proportions.
  static constexpr int THUMBNAIL_COLUMNS = 5;
  static constexpr float RING = 6.0f;
  static constexpr float THUMBNAIL_GAP = UiTokens::SPACE_M;
  static constexpr float CARD_ASPECT = 1.4f;
  static constexpr float THUMBNAIL_WIDTH =
      (CONTENT_WIDTH - (THUMBNAIL_COLUMNS - 1) * THUMBNAIL_GAP) / THUMBNAIL_COLUMNS;
  static constexpr glm::vec2 THUMBNAIL{THUMBNAIL_WIDTH, THUMBNAIL_WIDTH* CARD_ASPECT};
  static constexpr float THUMBNAIL_LINE = THUMBNAIL.y + THUMBNAIL_GAP;
  static constexpr float GridHeight(int choices) {
    const int lines = (choices + THUMBNAIL_COLUMNS - 1) / THUMBNAIL_COLUMNS;
    return static_cast<float>(lines) * THUMBNAIL_LINE - THUMBNAIL_GAP;
  }
  // A last line that is not full is centred under the full ones.
  static constexpr glm::vec2 ThumbnailCentre(int index, int count) {
    const int column = index % THUMBNAIL_COLUMNS;
    const int line = index / THUMBNAIL_COLUMNS;
    const int inLine = count - line * THUMBNAIL_COLUMNS < THUMBNAIL_COLUMNS ? count - line * THUMBNAIL_COLUMNS
                                                                            : THUMBNAIL_COLUMNS;
    const float indent =
        static_cast<float>(THUMBNAIL_COLUMNS - inLine) * (THUMBNAIL.x + THUMBNAIL_GAP) * 0.5f;
    return {indent + THUMBNAIL.x * 0.5f + static_cast<float>(column) * (THUMBNAIL.x + THUMBNAIL_GAP),
            -(THUMBNAIL.y * 0.5f + static_cast<float>(line) * THUMBNAIL_LINE)};
  }

  static constexpr glm::vec2 RULES_BUTTON{600.0f, UiTokens::BUTTON_HEIGHT};
  static constexpr float ACTIONS_GAP = UiTokens::SPACE_M;
  static constexpr float ACTION_WIDTH = (CONTENT_WIDTH - 2.0f * ACTIONS_GAP) / 3.0f;
};

}  // namespace scene
