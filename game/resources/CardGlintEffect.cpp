#include "game/resources/CardGlintEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/resources/PoolingObject.h"

namespace game {

CardGlintEffect::CardGlintEffect(engine::SpriteRenderer& streak, float sweepHalfWidth)
    : streak_(streak), sweepHalfWidth_(sweepHalfWidth) {}

void CardGlintEffect::OnEnabled() {
  ShowProgress(0.0f);
  // An even pace reads as light passing over the card; an eased one looks like the streak is thrown.
  engine::Tweens()
      .To<float>(
          this, [this] { return progress_; }, [this](float progress) { ShowProgress(progress); }, 1.0f,
          SWEEP_SECONDS, Object().LifeToken())
      .SetEasing(engine::Ease::LINEAR)
      .OnComplete([this] { PoolingObject::DisableObject(Object()); });
}

// A layer returned early (its card was cleared) must not finish its sweep in the pool and return twice.
void CardGlintEffect::OnDisabled() {
  if (engine::TweenEngine::HasCurrent()) engine::Tweens().Kill(this);
}

void CardGlintEffect::ShowProgress(float progress) {
  progress_ = progress;
  engine::Transform& transform = streak_.GetTransform();
  glm::vec3 position = transform.LocalPosition();
  position.x = sweepHalfWidth_ * (2.0f * progress - 1.0f);
  transform.SetLocalPosition(position);
  streak_.SetAlpha(std::sin(std::numbers::pi_v<float> * progress));
}

}  // namespace game
