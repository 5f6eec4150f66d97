/*
 * Eases the object each frame towards its starting place shifted by the change in gravity times
 * speed, and keeps it within limits fixed on the first frame.
 */
#include "game/animation/Parallax.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

void Parallax::OnFirstFrame() {
  // Must come before the limits are computed: an offset of 0.25 becomes 25.
  if (isUIElement) {
    speed *= UI_ELEMENT_SCALE;
    maxOffset *= UI_ELEMENT_SCALE;
  }
  defaultAcceleration = ReadGravity();
  defaultPostion = GetTransform().LocalPosition();
  maxPosition = defaultPostion + maxOffset;
  minPosition = defaultPostion - maxOffset;
}

void Parallax::OnFrame() {
  const glm::vec3 tilt = ReadGravity() - defaultAcceleration;
  const glm::vec3 target{defaultPostion.x + tilt.x * speed, defaultPostion.y + tilt.y * speed,
                         defaultPostion.z};
  // Covers 0.3 of the remaining gap: from 0 towards 0.1 gives 0.03, then 0.051.
  glm::vec3 position = glm::mix(GetTransform().LocalPosition(), target, LERP_FACTOR);
  position.x = glm::clamp(position.x, minPosition.x, maxPosition.x);
  position.y = glm::clamp(position.y, minPosition.y, maxPosition.y);
  GetTransform().SetLocalPosition(position);
}

glm::vec3 Parallax::ReadGravity() const {
  return readGravity ? readGravity() : engine::Input::Current().Gravity();
}

}  // namespace game
