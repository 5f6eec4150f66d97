#pragma once

namespace game {

// The layers of the screen animator. Full screens replace each other on the first two; layered screens
// come and go over whatever is shown on the last two.
enum class ScreenAnimationLayer : int {
  SHOW_SCREEN = 0,
  HIDE_SCREEN = 1,
  SHOW_LAYERED_SCREEN = 2,
  HIDE_LAYERED_SCREEN = 3,
};

}  // namespace game
