#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace game {

// The depth rule of the table: whatever has sorting order n lies at world z = -n x STEP. A card that is
// drawn later within its layer is then also nearer the camera, so the card a touch finds is the one seen.
class OrderDepth {
 public:
  static constexpr float STEP = 0.025f;

  static constexpr float Of(int order) { return -static_cast<float>(order) * STEP; }

  // Keeps the world x and y.
  static void Apply(engine::Transform& transform, int order) {
    glm::vec3 position = transform.Position();
    position.z = Of(order);
    transform.SetPosition(position);
  }
};

}  // namespace game
