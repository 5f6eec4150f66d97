#pragma once

namespace game {

enum class CardBackType : int {
  CLASSIC = 0,
  PURPLE_WAVES = 1,
  DARK = 2,
  FLOWERS = 3,
  PURPLE_POLYGONS = 4,
  BLUE = 5,
  BROWN = 6,
};

// The values run from 0 without gaps.
inline constexpr int CARD_BACK_TYPE_COUNT = static_cast<int>(CardBackType::BROWN) + 1;

}  // namespace game
