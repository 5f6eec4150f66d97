#pragma once

#include <glm/vec3.hpp>

#include "game/table/TableSpot.h"

namespace game {

// A spot that changes side with the right-handed setting. Its cards are its children, so they go with it.
class MovableSpot : public TableSpot {
 public:
  // In the parent's local coordinates; set in the scene.
  glm::vec3 leftHandedSpotPosition{0.0f};
  glm::vec3 rightHandedSpotPosition{0.0f};

  void UpdateSpotOrientation(bool isRightHandedMode);
  // Runs after every change of side.
  virtual void OnSpotOrientationChange() {}
};

}  // namespace game
