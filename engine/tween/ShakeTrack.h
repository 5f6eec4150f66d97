#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/ShakeSettings.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// What a shake animates: a position that runs through a row of swing points about its start and back to it.
// The swings are drawn from the shared random generator when the shake starts, so one seed gives one shake.
class ShakeTrack {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  ShakeTrack(Getter getter, Setter setter, const ShakeSettings& settings);

  void Capture();
  void Apply(float easedProgress);
  // Takes the position to shake about.
  bool TakeStart(const TweenStartValue& start);

 private:
  void DrawSwings();

  Getter getter_;
  Setter setter_;
  ShakeSettings settings_;
  glm::vec3 start_{0.0f};
  bool startGiven_ = false;
  // Offsets from the start: 0 first and last, the swings in between.
  std::vector<glm::vec2> points_;
};

}  // namespace engine
