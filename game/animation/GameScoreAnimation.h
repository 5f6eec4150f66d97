#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/animation/IGameScoreAnimation.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PoolingObject;

// Shows every score change on the HUD: a balloon with the points flies from where they were won or lost
// into the score counter, which then glows and counts to the new score. Several balloons may fly at once.
class GameScoreAnimation : public engine::Component, public IGameScoreAnimation {
 public:
  // Set in the scene: the HUD object the balloons fly under, the counter and the glow behind it.
  engine::Transform* hudTransform = nullptr;
  engine::ui::Text* gameScoreText = nullptr;
  engine::ui::Image* gameScoreBright = nullptr;

  // scoreOriginPosition is in screen pixels, as everything under the HUD.
  void StartAnimation(const glm::vec3& scoreOriginPosition, int oldScore, int newScore) override;
  // Every balloon in flight goes back to its pool at once, and a count under way stops where it is: the
  // cleared match's points must not land on the counter after it has been reset.
  void Clear() override;

  // The balloons in flight, in the order they set off.
  const std::vector<PoolingObject*>& ActiveAnimation() const { return activeAnimation; }

 private:
  void Land(PoolingObject& balloon);

  std::vector<PoolingObject*> activeAnimation;
};

}  // namespace game
