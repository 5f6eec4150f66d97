#include "game/resources/GameScoreBalloonAnimation.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "game/resources/GameScoreBalloonViewHandler.h"
#include "game/resources/PoolingObject.h"

namespace game {

void GameScoreBalloonAnimation::OnCreated() {
  gameScoreBalloonViewHandler = Get<GameScoreBalloonViewHandler>();
  if (gameScoreBalloonViewHandler == nullptr) {
    throw std::logic_error("The score balloon \"" + Object().Name() + "\" has no view handler");
  }
  startScale = GetTransform().LocalScale();
}

// A balloon taken back early (the match was cleared) must not fly on from its pool: its end would count
// points into a match that is gone and return it a second time, perhaps from under its next borrower.
// Only its own deactivation stops it; a HUD hidden for a moment lets it land.
void GameScoreBalloonAnimation::OnDisabled() {
  if (!Object().ActiveSelf() && engine::TweenEngine::HasCurrent()) engine::Tweens().Kill(&GetTransform());
}

void GameScoreBalloonAnimation::StartAnimation(const glm::vec3& scoreOriginPosition,
                                               const glm::vec3& gameScoreTextWorldPosition,
                                               int pointsReceived, std::function<void()> animationEndAction) {
  engine::Transform& transform = GetTransform();
  engine::Tweens().Kill(&transform);
  transform.SetPosition(scoreOriginPosition);
  transform.SetLocalScale(startScale);
  gameScoreBalloonViewHandler->SetScore(pointsReceived);
  gameScoreBalloonViewHandler->SetBallloonColor(pointsReceived);

  engine::Tweens().ScaleLocal(transform, glm::vec3(1.0f), GROW_SECONDS);
  engine::Tweens()
      .Move(transform, scoreOriginPosition + glm::vec3(0.0f, RISE_HEIGHT, 0.0f), RISE_SECONDS)
      .OnComplete([this, gameScoreTextWorldPosition, end = std::move(animationEndAction)]() mutable {
        FlyToTheCounter(gameScoreTextWorldPosition, std::move(end));
      });
}

void GameScoreBalloonAnimation::FlyToTheCounter(const glm::vec3& gameScoreTextWorldPosition,
                                                std::function<void()> animationEndAction) {
  engine::Transform& transform = GetTransform();
  engine::Tweens().ScaleLocal(transform, glm::vec3(0.0f), SHRINK_SECONDS);
  engine::Tweens()
      .Move(transform, gameScoreTextWorldPosition, FLIGHT_SECONDS)
      .OnComplete([this, end = std::move(animationEndAction)] {
        if (end) end();
        PoolingObject::DisableObject(Object());
      });
}

void GameScoreBalloonAnimation::HideGameScoreBalloon(std::function<void()> onComplete) {
  engine::Tweens()
      .ScaleLocal(GetTransform(), glm::vec3(1.0f), HIDE_SECONDS)
      .OnComplete(std::move(onComplete));
}

}  // namespace game
