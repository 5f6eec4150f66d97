/*
 * Pulses and fades a card highlight by tweening its sprite renderer's alpha. Both public methods
 * go through FadeHighlight, which uses the renderer as the tween's target; hiding finds the
 * running pulse by that same target.
 */
#include "game/animation/CardHighlightAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/table/CardHighlighter.h"

namespace game {

namespace {
// One way of the pulse: 0.4 s up to maxAlpha and 0.4 s back, so a full cycle takes 0.8 s.
constexpr float PULSE_HALF_SECONDS = 0.4f;

// The tween's callbacks hold a reference to the renderer, so the tween is given the life token of
// the renderer's object.
engine::TweenHandle FadeHighlight(CardHighlighter& cardHighlighter, float alpha, float duration) {
  engine::SpriteRenderer& renderer = cardHighlighter.HighlighterSpriteRenderer();
  return engine::Tweens().To<float>(
      &renderer, [&renderer] { return renderer.Alpha(); },
      [&renderer](float value) { renderer.SetAlpha(value); }, alpha, duration, renderer.Object().LifeToken());
}
}  // namespace

void CardHighlightAnimation::StartAnimation(CardHighlighter& cardHighlighter) const {
  // The pulse swings between the alpha found here and maxAlpha, so it has to start from zero.
  cardHighlighter.SetAlpha(0.0f);
  cardHighlighter.Object().SetActive(true);
  FadeHighlight(cardHighlighter, maxAlpha, PULSE_HALF_SECONDS)
      .SetLooping(engine::ENDLESS_LOOPS, engine::LoopType::YOYO);
}

void CardHighlightAnimation::HideCardAndHighlighter(CardHighlighter& cardHighlighter) const {
  // The endless pulse has to go first, or it would keep writing the same alpha as the fade-out.
  engine::Tweens().Kill(&cardHighlighter.HighlighterSpriteRenderer(), false);
  FadeHighlight(cardHighlighter, 0.0f, AnimationParams::ANIMATION_DURATION);
}

}  // namespace game
