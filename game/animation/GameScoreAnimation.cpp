/*
 * Sends a balloon from the place where points were won or lost to the score counter and, when it
 * lands, starts the counter's own count. A balloon stays in the list of active ones from its
 * launch until Land or Clear takes it out, which is how Clear finds those still flying. The
 * landing callback tests a life token before it touches any member.
 */
#include "game/animation/GameScoreAnimation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/animation/GameScoreUpdateAnimation.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/GameScoreBalloonAnimation.h"
#include "game/resources/PoolingObject.h"

namespace game {

void GameScoreAnimation::StartAnimation(const glm::vec3& scoreOriginPosition, int oldScore, int newScore) {
  GameScoreBalloonAnimation& balloon = *AnimationRepository::GetAnimatedGameScoreBalloon();
  // The balloon is placed by its own animation.
  balloon.GetTransform().SetParent(hudTransform, false);
  PoolingObject& pooling = *balloon.Get<PoolingObject>();
  activeAnimation.push_back(&pooling);
  balloon.StartAnimation(
      scoreOriginPosition, gameScoreText->GetTransform().Position(), newScore - oldScore,
      [this, life = Object().LifeToken(), &pooling, scoreOriginPosition, oldScore, newScore] {
        // The score animation may be gone by the time a balloon lands.
        if (life.expired()) return;
        GameScoreUpdateAnimation(*gameScoreText, *gameScoreBright)
            .StartAnimation(scoreOriginPosition, oldScore, newScore);
        Land(pooling);
      });
}

void GameScoreAnimation::Land(PoolingObject& balloon) {
  activeAnimation.erase(std::remove(activeAnimation.begin(), activeAnimation.end(), &balloon),
                        activeAnimation.end());
}

void GameScoreAnimation::Clear() {
  for (PoolingObject* balloon : activeAnimation) balloon->Disable();
  activeAnimation.clear();
  // Without a current tween engine there is nothing to kill, and only the glow is reset.
  if (engine::TweenEngine::HasCurrent()) {
    engine::Tweens().Kill(gameScoreText);
    engine::Tweens().Kill(gameScoreBright);
  }
  // A killed tween leaves the glow as bright as it had become, so it is put out here.
  gameScoreBright->SetAlpha(0.0f);
}

}  // namespace game
