#pragma once

#include "scene/ui/UiTokens.h"

namespace scene {

// Every number of the statistics screen, in reference pixels: a dimmed main screen under one panel with a
// title bar and its close button, the rows of label and value in two aligned columns, and the reset
// button at the foot.
struct StatsScreenLayout {
  static constexpr float PANEL_WIDTH = 900.0f;
  static constexpr float PANEL_HEIGHT_SHARE = 0.9f;
  static constexpr float PADDING = UiTokens::SPACE_L;
  static constexpr float TITLE_HEIGHT = 120.0f;
  static constexpr float ROW_HEIGHT = 72.0f;
  static constexpr int ROWS = 9;
  static constexpr float RESET_HEIGHT = 112.0f;
  static constexpr float RESET_WIDTH = 520.0f;
  static constexpr float GAP = UiTokens::SPACE_M;
  // The label column's share of a row; the value takes the rest, right-aligned.
  static constexpr float LABEL_SHARE = 0.72f;

  static constexpr float ROWS_TOP = TITLE_HEIGHT + GAP;
  static constexpr float RESET_TOP = ROWS_TOP + ROWS * ROW_HEIGHT + GAP;
  static constexpr float PANEL_HEIGHT = RESET_TOP + RESET_HEIGHT + PADDING;
};

}  // namespace scene
