#pragma once

#include <glm/vec3.hpp>

namespace game {

// What a source of pointer input tells the table. Screen points are pixels from the bottom-left corner,
// with z = 0 for touches.
class IInputEvents {
 public:
  virtual ~IInputEvents() = default;

  virtual void OnInputPointBegin(const glm::vec3& screenPoint) = 0;
  virtual void OnInputPointMove(const glm::vec3& screenPoint) = 0;
  virtual void OnInputPointEnd() = 0;
};

}  // namespace game
