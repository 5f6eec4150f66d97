#pragma once

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"
#include "scene/ui/UiTokens.h"

namespace scene {

// Every number of the main screen, in reference pixels: a sky over a small city along the bottom edge,
// and a column of the logo, the draw-mode choice, the Vegas and winnable-deals switches and the Play button,
// a little above the screen's middle so that the city shows under it in both orientations.
struct MainScreenLayout {
  // From the bottom edge, as a share of the screen's height.
  static constexpr float COLUMN_CENTRE = 0.6f;
  // On a screen too low for them, the column and the city shrink, each evenly, to these shares of its
  // height, so that neither covers the other.
  static constexpr float COLUMN_HEIGHT_SHARE = 0.62f;
  static constexpr float CITY_HEIGHT_SHARE = 0.28f;
  // Copies of the city either side of the middle one carry it across a wide screen.
  static constexpr int CITY_COPIES_EACH_SIDE = 2;
  static constexpr float COLUMN_WIDTH = 780.0f;

  static constexpr glm::vec2 LOGO_SIZE{900.0f, 420.0f};
  static constexpr float LOGO_GAP = UiTokens::SPACE_XL;
  static constexpr float SELECTOR_HEIGHT = 112.0f;
  static constexpr float ROW_GAP = UiTokens::SPACE_L;
  static constexpr float VEGAS_ROW_HEIGHT = 112.0f;
  static constexpr float PLAY_GAP = UiTokens::SPACE_XXL;
  static constexpr glm::vec2 PLAY_SIZE{600.0f, 156.0f};
  static constexpr float PLAY_ICON_SIZE = 72.0f;

  static constexpr float COLUMN_HEIGHT =
      LOGO_SIZE.y + LOGO_GAP + SELECTOR_HEIGHT + 2.0f * (ROW_GAP + VEGAS_ROW_HEIGHT) + PLAY_GAP + PLAY_SIZE.y;
  // Down from the column's top edge.
  static constexpr float SELECTOR_TOP = LOGO_SIZE.y + LOGO_GAP;
  static constexpr float VEGAS_ROW_TOP = SELECTOR_TOP + SELECTOR_HEIGHT + ROW_GAP;
  // The winnable-deals switch, a row like the Vegas one under it.
  static constexpr float WINNABLE_ROW_TOP = VEGAS_ROW_TOP + VEGAS_ROW_HEIGHT + ROW_GAP;
  static constexpr float PLAY_TOP = WINNABLE_ROW_TOP + VEGAS_ROW_HEIGHT + PLAY_GAP;

  // The settings and statistics buttons along the bottom edge, this far either side of the middle.
  static constexpr float BOTTOM_BUTTON_X = UiTokens::ICON_BUTTON_SIZE * 0.5f + UiTokens::SPACE_L;

  // The city along the bottom edge, as tall as its picture is drawn; the stars fill the sky above it.
  static constexpr float SKYLINE_HEIGHT = 640.0f;
  static constexpr float SKYLINE_ASPECT = 1080.0f / 640.0f;
  static constexpr float STARS_HEIGHT = 1200.0f;
  static constexpr float GLOW_HEIGHT = 1100.0f;

  // The two looks: a dawn sky with a peach glow on the horizon, and a deep night with a faint violet one.
  static constexpr engine::Color MORNING_SKY{0.56f, 0.72f, 0.91f, 1.0f};
  static constexpr engine::Color MORNING_GLOW{1.0f, 0.77f, 0.60f, 0.9f};
  static constexpr engine::Color NIGHT_SKY{0.086f, 0.15f, 0.29f, 1.0f};
  static constexpr engine::Color NIGHT_GLOW{0.54f, 0.44f, 0.82f, 0.35f};
  // The city in the dark: its far roofs would stand out too bright against the night sky.
  static constexpr engine::Color NIGHT_CITY{0.55f, 0.59f, 0.71f, 1.0f};
};

}  // namespace scene
