#pragma once

#include <glm/vec2.hpp>

#include "scene/ui/UiTokens.h"

namespace scene {

// Every number of the end-of-match screen, in reference pixels: one compact panel, kept out of the way of
// the celebration on the table. Down the panel: the title ribbon, the table of best game against this
// one, the bonus ribbon and its message, and the three buttons.
struct EndGameScreenLayout {
  static constexpr float PANEL_WIDTH = 860.0f;
  // On a tall screen the celebrations rise from the foundations at the top and the figures stand in the
  // middle: the panel sits low, at most this share of the height, over the emptied lower piles.
  static constexpr float PANEL_HEIGHT_SHARE = 0.31f;
  static constexpr float PANEL_BOTTOM = 56.0f;
  static constexpr float PADDING = UiTokens::SPACE_L;
  // On a screen wider than 4:3 the table is a narrow column in the middle, where the celebration plays:
  // the panel moves against the left edge, into the felt beside the table, and takes at most this share
  // of the width.
  static constexpr float WIDE_MIN_ASPECT = 4.0f / 3.0f;
  static constexpr float WIDE_MARGIN = UiTokens::SPACE_L;
  static constexpr float WIDE_WIDTH_SHARE = 0.32f;
  static constexpr float WIDE_HEIGHT_SHARE = 0.84f;

  static constexpr float TITLE_HEIGHT = 112.0f;
  static constexpr float HEAD_HEIGHT = 60.0f;
  static constexpr float ROW_HEIGHT = 68.0f;
  static constexpr int ROWS = 3;
  static constexpr float BONUS_HEIGHT = 84.0f;
  static constexpr float MESSAGE_HEIGHT = 56.0f;
  static constexpr float BUTTON_HEIGHT = 120.0f;
  static constexpr float GAP = UiTokens::SPACE_M;

  // The table's three columns, as shares of the width inside the padding.
  static constexpr float LABEL_COLUMN = 0.40f;
  static constexpr float VALUE_COLUMN = 0.30f;

  static constexpr float TITLE_TOP = PADDING;
  static constexpr float HEAD_TOP = TITLE_TOP + TITLE_HEIGHT + GAP;
  static constexpr float ROWS_TOP = HEAD_TOP + HEAD_HEIGHT;
  static constexpr float BONUS_TOP = ROWS_TOP + ROWS * ROW_HEIGHT + GAP;
  static constexpr float MESSAGE_TOP = BONUS_TOP + BONUS_HEIGHT;
  static constexpr float BUTTONS_TOP = MESSAGE_TOP + MESSAGE_HEIGHT + GAP;
  static constexpr float PANEL_HEIGHT = BUTTONS_TOP + BUTTON_HEIGHT + PADDING;

  // The stamp sits tilted on the title ribbon's right end, its centre this far in from the panel's corner.
  static constexpr glm::vec2 STAMP_SIZE{300.0f, 84.0f};
  static constexpr glm::vec2 STAMP_INSET{90.0f, TITLE_TOP + 16.0f};
  static constexpr float STAMP_TILT_DEGREES = 12.0f;
};

}  // namespace scene
