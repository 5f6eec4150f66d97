#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/RotationMode.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// What a rotation tween animates: an orientation read and written as a quaternion, with the end given in
// Euler angles (degrees) and the way of turning given by the mode.
class RotationTrack {
 public:
  using Getter = std::function<glm::quat()>;
  using Setter = std::function<void(glm::quat)>;

  RotationTrack(Getter getter, Setter setter, const glm::vec3& endDegrees, RotationMode mode);

  void Capture();
  void Apply(float easedProgress);
  // Takes Euler angles in degrees.
  bool TakeStart(const TweenStartValue& start);

 private:
  Getter getter_;
  Setter setter_;
  RotationMode mode_;
  glm::vec3 startDegrees_{0.0f};
  glm::vec3 endDegrees_;
  glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat endRotation_;
  bool startGiven_ = false;
};

}  // namespace engine
