#include "game/resources/CardSelectionPulse.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void CardSelectionPulse::OnEnabled() {
  frame_.SetAlpha(LOW_ALPHA);
  engine::Tweens()
      .To<float>(
          &frame_, [this] { return frame_.Alpha(); }, [this](float alpha) { frame_.SetAlpha(alpha); },
          HIGH_ALPHA, HALF_PERIOD_SECONDS, frame_.Object().LifeToken())
      .SetEasing(engine::Ease::IN_OUT_SINE)
      .SetLooping(engine::ENDLESS_LOOPS, engine::LoopType::YOYO);
}

// An endless tween would otherwise go on pulsing the idle copy in its pool.
void CardSelectionPulse::OnDisabled() {
  if (engine::TweenEngine::HasCurrent()) engine::Tweens().Kill(&frame_);
}

}  // namespace game
