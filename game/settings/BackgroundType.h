#pragma once

namespace game {

enum class BackgroundType : int {
  DEFAULT = 0,
  BLUE = 1,
  LEATHER_BROWN = 2,
  GREEN = 3,
  MAGENTA = 4,
  PURPLE = 5,
  RED = 6,
  BLACK = 7,
  ANIMATED_DEEP_SPACE = 8,
};

// The values run from 0 without gaps.
inline constexpr int BACKGROUND_TYPE_COUNT = static_cast<int>(BackgroundType::ANIMATED_DEEP_SPACE) + 1;

}  // namespace game
