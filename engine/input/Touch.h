#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

// One finger on the screen. Positions are pixels from the bottom-left corner of the window.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::BEGAN;
};

}  // namespace engine
