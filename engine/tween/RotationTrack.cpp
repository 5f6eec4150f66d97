/*
 * Turns an eased progress into an orientation. Start and end are each held both as angles and as a
 * quaternion, so Apply can blend whichever form the mode needs.
 */
#include "engine/tween/RotationTrack.h"

#include <utility>
#include <variant>

#include "engine/core/Euler.h"
#include "engine/tween/Interpolate.h"

namespace engine {

RotationTrack::RotationTrack(Getter getter, Setter setter, const glm::vec3& endDegrees, RotationMode mode)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(mode),
      endDegrees_(endDegrees),
      endRotation_(QuatFromEuler(endDegrees)) {}

void RotationTrack::Capture() {
  // A start handed to TakeStart wins over the getter's present value.
  if (startGiven_) return;
  startRotation_ = getter_();
  startDegrees_ = EulerFromQuat(startRotation_);
}

void RotationTrack::Apply(float easedProgress) {
  if (mode_ == RotationMode::NUMERIC) {
    // Blending plain numbers keeps whole turns: from 0 to 720, a progress of 0.25 gives 180
    // degrees.
    setter_(QuatFromEuler(Interpolate(startDegrees_, endDegrees_, easedProgress)));
  } else {
    setter_(Interpolate(startRotation_, endRotation_, easedProgress));
  }
}

bool RotationTrack::TakeStart(const TweenStartValue& start) {
  const glm::vec3* degrees = std::get_if<glm::vec3>(&start);
  // A refused value leaves the start as it was.
  if (degrees == nullptr) return false;
  startDegrees_ = *degrees;
  startRotation_ = QuatFromEuler(*degrees);
  startGiven_ = true;
  return true;
}

}  // namespace engine
