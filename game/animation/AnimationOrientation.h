#pragma once

namespace game {

// The way a card turns over.
enum class AnimationOrientation : int {
  LEFT = 0,
  RIGHT = 1,
};

}  // namespace game
