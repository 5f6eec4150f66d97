#pragma once

#include <array>

#include "engine/tween/Ease.h"
#include "game/screens/ScreenID.h"

namespace scene {

// The numbers of the screens' canvas and of the moves between screens. Full screens cross-fade; layered
// screens come up from the bottom edge and go back down a little quicker, so closing feels light.
struct ScreenLayout {
  static constexpr const char* CANVAS_NAME = "Screens";
  // Above the table, below the popups that sit over every screen.
  static constexpr int CANVAS_SORTING_ORDER = 10;

  static constexpr double FADE_SECONDS = 0.3;
  static constexpr double SLIDE_UP_SECONDS = 0.3;
  static constexpr engine::Ease SLIDE_UP_EASE = engine::Ease::OUT_CUBIC;
  static constexpr double SLIDE_DOWN_SECONDS = 0.25;
  static constexpr engine::Ease SLIDE_DOWN_EASE = engine::Ease::IN_CUBIC;

  // Back to front under the canvas: the full screens first, then the layered ones that come over them.
  static constexpr std::array<game::ScreenID, 5> SCREENS_IN_DRAW_ORDER{
      game::ScreenID::MAIN, game::ScreenID::GAME, game::ScreenID::CONFIG, game::ScreenID::STATS,
      game::ScreenID::END_GAME};
  // The screen shown when the app opens.
  static constexpr game::ScreenID FIRST_SCREEN = game::ScreenID::MAIN;

  // The names of the screens' objects, which the screen clips address.
  static constexpr const char* ObjectName(game::ScreenID screen) {
    switch (screen) {
      case game::ScreenID::MAIN:
        return "MainScreen";
      case game::ScreenID::CONFIG:
        return "ConfigurationScreen";
      case game::ScreenID::STATS:
        return "StatsScreen";
      case game::ScreenID::GAME:
        return "GameScreen";
      case game::ScreenID::END_GAME:
        return "EndGameScreen";
      case game::ScreenID::NONE:
        break;
    }
    return "";
  }
};

}  // namespace scene
