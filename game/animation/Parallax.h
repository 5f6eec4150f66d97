#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

// Shifts its object a little as the device is tilted, so that the backdrop seems to lie deeper than the
// table. It follows the change of gravity since the first frame, so however the player holds the device
// the object starts where the scene put it, and a device lying still (or a desktop) leaves it there.
// The offsets are in the parent's units: world units for a backdrop, reference pixels for an interface
// element.
class Parallax : public engine::Component {
 public:
  // Per frame, not per second: at 60 frames a second the object settles within a fraction of a second.
  static constexpr float LERP_FACTOR = 0.3f;
  // An interface element's pixels to one world unit of the settings below.
  static constexpr float UI_ELEMENT_SCALE = 100.0f;

  // Set in the scene.
  float speed = 1.0f;
  glm::vec3 maxOffset{0.25f, 0.25f, 0.0f};
  bool isUIElement = false;
  // Gravity in the device's axes; the device's own sensor unless the scene gives another.
  std::function<glm::vec3()> readGravity;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  glm::vec3 ReadGravity() const;

  glm::vec3 defaultPostion{0.0f};
  glm::vec3 maxPosition{0.0f};
  glm::vec3 minPosition{0.0f};
  glm::vec3 defaultAcceleration{0.0f};
};

}  // namespace game
