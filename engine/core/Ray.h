#pragma once

#include <glm/vec3.hpp>

namespace engine {

// A half-line in world units, shared by the camera (which casts it) and physics (which traces it).
// The direction need not be of unit length; a zero one hits nothing.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
