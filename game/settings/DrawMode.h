#pragma once

namespace game {

// How many cards the stock deals to the waste at a time; the value is also the stored number.
enum class DrawMode : int { ONE = 1, THREE = 3 };

constexpr bool IsDrawMode(int value) {
  return value == static_cast<int>(DrawMode::ONE) || value == static_cast<int>(DrawMode::THREE);
}

}  // namespace game
