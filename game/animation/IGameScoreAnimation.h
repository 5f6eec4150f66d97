#pragma once

#include <glm/vec3.hpp>

namespace game {

// The points of a score change flying to the score counter.
class IGameScoreAnimation {
 public:
  virtual ~IGameScoreAnimation() = default;

  // position is a screen point, or the world position of a tool icon for the aids' costs.
  virtual void StartAnimation(const glm::vec3& position, int lastScore, int currentScore) = 0;
  virtual void Clear() = 0;
};

}  // namespace game
