#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class GameScoreBalloonViewHandler;

// Sits on every pooled score balloon and flies it: the balloon springs up where the points were won or
// lost, rises, and then darts into the score counter, where it hands over to the counter's own animation
// and goes back to its pool. Positions are world positions: screen pixels under the HUD's canvas.
class GameScoreBalloonAnimation : public engine::Component {
 public:
  static constexpr float GROW_SECONDS = 0.3f;
  static constexpr float RISE_SECONDS = 0.6f;
  static constexpr float RISE_HEIGHT = 150.0f;
  static constexpr float SHRINK_SECONDS = 0.2f;
  static constexpr float FLIGHT_SECONDS = 0.1f;
  static constexpr float HIDE_SECONDS = 0.06f;

  GameScoreBalloonViewHandler* ViewHandler() const { return gameScoreBalloonViewHandler; }

  // animationEndAction runs when the balloon reaches the counter, just before the balloon returns to its
  // pool: RISE_SECONDS + FLIGHT_SECONDS after the start.
  void StartAnimation(const glm::vec3& scoreOriginPosition, const glm::vec3& gameScoreTextWorldPosition,
                      int pointsReceived, std::function<void()> animationEndAction);
  void HideGameScoreBalloon(std::function<void()> onComplete);

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  void FlyToTheCounter(const glm::vec3& gameScoreTextWorldPosition, std::function<void()> animationEndAction);

  GameScoreBalloonViewHandler* gameScoreBalloonViewHandler = nullptr;
  // The template's: each flight springs up from it, wherever the last one was cut short.
  glm::vec3 startScale{0.0f};
};

}  // namespace game
