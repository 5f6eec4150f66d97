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

}  // namespace game
