#pragma once

#include <string_view>

namespace game {

// The app's screens. Their names are also the names of the screen animator's states.
enum class ScreenID : int {
  NONE = 0,  // no screen: the idle state of an animator layer
  MAIN = 1,
  CONFIG = 2,
  STATS = 3,
  GAME = 4,
  END_GAME = 5,
};

constexpr std::string_view ScreenName(ScreenID screen) {
  switch (screen) {
    case ScreenID::NONE:
      return "NONE";
    case ScreenID::MAIN:
      return "MAIN";
    case ScreenID::CONFIG:
      return "CONFIG";
    case ScreenID::STATS:
      return "STATS";
    case ScreenID::GAME:
      return "GAME";
    case ScreenID::END_GAME:
      return "END_GAME";
  }
  return "NONE";
}

}  // namespace game
