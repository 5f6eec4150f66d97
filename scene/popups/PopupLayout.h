#pragma once

#include <glm/vec2.hpp>

#include "scene/ui/UiTokens.h"

namespace scene {

// Every number of the popup layouts, in reference pixels. A popup is a panel centred over a dimmed
// screen; the tallest one still leaves the dim showing above and below it on a landscape desktop window,
// whose canvas is 1080 reference pixels high.
struct PopupLayout {
  static constexpr int CANVAS_SORTING_ORDER = 100;

  static constexpr float PANEL_WIDTH = 900.0f;
  static constexpr float PADDING = UiTokens::SPACE_XL;
  static constexpr float GAP = UiTokens::SPACE_L;
  // Two lines of the title's size.
  static constexpr float TITLE_HEIGHT = 150.0f;
  // The close control sits in the panel's top-right corner; the title keeps clear of it on both sides so
  // that it stays centred.
  static constexpr float CLOSE_SIZE = UiTokens::ICON_BUTTON_SIZE;
  static constexpr float TITLE_SIDE_MARGIN = CLOSE_SIZE;
  static constexpr float MESSAGE_HEIGHT = 330.0f;
  static constexpr float BUTTON_HEIGHT = UiTokens::BUTTON_HEIGHT;
  static constexpr float BUTTON_GAP = UiTokens::SPACE_L;
  static constexpr float PAIR_BUTTON_WIDTH = (PANEL_WIDTH - 2.0f * PADDING - BUTTON_GAP) * 0.5f;
  static constexpr float SINGLE_BUTTON_WIDTH = 480.0f;

  static constexpr float QUESTION_HEIGHT =
      PADDING + TITLE_HEIGHT + GAP + MESSAGE_HEIGHT + GAP + BUTTON_HEIGHT + PADDING;

  static constexpr float LOADING_HEIGHT = 300.0f;

  static constexpr float FORM_ROW_HEIGHT = 132.0f;
  static constexpr float FORM_ROW_GAP = UiTokens::SPACE_M;
  static constexpr float SEED_FIELD_WIDTH = 360.0f;
  static constexpr float SEED_HEIGHT =
      PADDING + TITLE_HEIGHT + GAP + 2.0f * FORM_ROW_HEIGHT + FORM_ROW_GAP + GAP + BUTTON_HEIGHT + PADDING;

  static constexpr float SUGGESTION_MESSAGE_HEIGHT = 180.0f;
  static constexpr float EMAIL_FIELD_HEIGHT = 110.0f;
  static constexpr float SUGGESTION_FIELD_HEIGHT = 170.0f;
  static constexpr float SUGGESTION_HEIGHT =
      PADDING + TITLE_HEIGHT + FORM_ROW_GAP + SUGGESTION_MESSAGE_HEIGHT + FORM_ROW_GAP + EMAIL_FIELD_HEIGHT +
      FORM_ROW_GAP + SUGGESTION_FIELD_HEIGHT + GAP + BUTTON_HEIGHT + PADDING;

  // Where the pair of buttons sits: the negative on the left, the positive on the right.
  static constexpr float PairButtonX(bool positive) {
    return (positive ? 1.0f : -1.0f) * (PAIR_BUTTON_WIDTH + BUTTON_GAP) * 0.5f;
  }
};

}  // namespace scene
