#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

// Where the cards of a spot lie. The base stacks them on the spot, each one step nearer the camera.
class TableSpotPositioner : public engine::Component {
 public:
  // Where the next card would lie.
  virtual glm::vec3 GetAttachingCardPosition() const;
  virtual glm::vec3 GetCardPosition(int order) const;
};

}  // namespace game
