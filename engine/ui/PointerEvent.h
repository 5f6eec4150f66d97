#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// A finger as the event system reports it to controls; points are screen pixels from the bottom-left.
struct PointerEvent {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};  // where the finger came down
  glm::vec2 delta{0.0f};          // movement since the last report
};

}  // namespace engine::ui
