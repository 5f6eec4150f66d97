/*
 * Moves a position along straight segments between random offsets in x and y, beginning and ending
 * on the start. Capture draws the offsets and must run before Apply, which only interpolates
 * between them.
 */
#include "engine/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "engine/core/Random.h"
#include "engine/tween/Interpolate.h"

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float FULL_TURN_DEGREES = 360.0f;
constexpr float HALF_TURN_DEGREES = 180.0f;
}  // namespace

ShakeTrack::ShakeTrack(Getter getter, Setter setter, const ShakeSettings& settings)
    : getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {}

void ShakeTrack::Capture() {
  // A given start replaces only the getter's reading; the swings are drawn either way.
  if (!startGiven_) start_ = getter_();
  DrawSwings();
}

void ShakeTrack::DrawSwings() {
  const float swingsExact = std::max(0.0f, settings_.vibrato * settings_.duration);
  // At least one swing is made, even for a zero duration. With 0.5 seconds at 10 per second there
  // are 5 swings, so 7 points and 6 segments.
  const int swings = std::max(1, static_cast<int>(std::lround(swingsExact)));
  const float randomness = std::clamp(settings_.randomness, 0.0f, HALF_TURN_DEGREES);
  points_.assign(1, glm::vec2(0.0f));
  float heading = Random::Range(0.0f, FULL_TURN_DEGREES);
  for (int swing = 0; swing < swings; ++swing) {
    if (swing > 0) heading += HALF_TURN_DEGREES + Random::Range(-randomness, randomness);
    // With 5 swings the factors are 1, 0.8, 0.6, 0.4 and 0.2; the closing zero point finishes the
    // fade.
    const float fade =
        settings_.fadeOut ? static_cast<float>(swings - swing) / static_cast<float>(swings) : 1.0f;
    const float radians = heading * PI / HALF_TURN_DEGREES;
    glm::vec2 offset = settings_.strength * fade * glm::vec2(std::cos(radians), std::sin(radians));
    if (settings_.snapping) offset = glm::vec2(std::round(offset.x), std::round(offset.y));
    points_.push_back(offset);
  }
  points_.emplace_back(0.0f);
}

void ShakeTrack::Apply(float easedProgress) {
  const int segments = static_cast<int>(points_.size()) - 1;
  const float along = std::clamp(easedProgress, 0.0f, 1.0f) * static_cast<float>(segments);
  // At progress 1 the product equals the segment count, so the cap keeps segment + 1 inside the
  // list and lands on the last point.
  const int segment = std::min(static_cast<int>(along), segments - 1);
  const glm::vec2 offset =
      Interpolate(points_[segment], points_[segment + 1], along - static_cast<float>(segment));
  setter_(start_ + glm::vec3(offset, 0.0f));
}

bool ShakeTrack::TakeStart(const TweenStartValue& start) {
  const glm::vec3* position = std::get_if<glm::vec3>(&start);
  if (position == nullptr) return false;
  start_ = *position;
  startGiven_ = true;
  return true;
}

}  // namespace engine
