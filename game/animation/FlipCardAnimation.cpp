/*
 * Turns cards face up or down by tweening their rotation to one of four fixed angles. Revealing
 * and hiding only choose the target angle and hand over to one shared turn, and the pile reveal
 * repeats the single reveal with growing delays.
 */
#include "game/animation/FlipCardAnimation.h"

#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/table/Card.h"
#include "game/table/Pile.h"

namespace game {

namespace {
constexpr float TOP_CARD_REVEAL_STAGGER = 0.08f;
}  // namespace

void FlipCardAnimation::RevealCard(Card& card, float delay, std::function<void()> onStart,
                                   std::function<void()> onComplete,
                                   AnimationOrientation flipOrientation) const {
  Turn(card, flipOrientation == AnimationOrientation::RIGHT ? flipUpToRight : flipUpToLeft, delay,
       std::move(onStart), std::move(onComplete));
}

// The callbacks come in the opposite order to RevealCard, completion first; both have the same
// type, so a swapped pair would still compile.
void FlipCardAnimation::HideCard(Card& card, float delay, std::function<void()> onComplete,
                                 std::function<void()> onStart, AnimationOrientation flipOrientation) const {
  Turn(card, flipOrientation == AnimationOrientation::RIGHT ? flipDownToRight : flipDownToLeft, delay,
       std::move(onStart), std::move(onComplete));
}

void FlipCardAnimation::RevealAllTopPileCards(const std::vector<Pile*>& piles,
                                              std::function<void()> animationStartAction,
                                              std::function<void()> animationEndAction) const {
  float delay = 0.0f;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    Card* top = piles[i]->GetTopCard();
    if (top == nullptr) continue;
    RevealCard(*top, delay, i == 0 ? animationStartAction : nullptr,
               i + 1 == piles.size() ? animationEndAction : nullptr, AnimationOrientation::RIGHT);
    // Only a pile that has a card uses up a step: with the second of three piles empty, the flips
    // start at 0 and 0.08 s, without a gap.
    delay += TOP_CARD_REVEAL_STAGGER;
  }
}

void FlipCardAnimation::Turn(Card& card, const glm::vec3& target, float delay, std::function<void()> onStart,
                             std::function<void()> onComplete) const {
  // Numeric mode goes through the plain difference of the angles: from 180 a target of 360 turns
  // onward, while 0 turns back.
  engine::Tweens()
      .Rotate(card.GetTransform(), target, AnimationParams::ANIMATION_DURATION, engine::RotationMode::NUMERIC)
      .SetDelay(delay)
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onComplete));
}

}  // namespace game
