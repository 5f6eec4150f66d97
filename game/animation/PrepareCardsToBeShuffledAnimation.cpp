/*
 * Sends the cards by turns to a left and a right stack, each with a move and a rotation tween of
 * the same length and easing. Nothing is staggered, so a single completion callback, hung on the
 * last card's move, serves the whole deck.
 */
#include "game/animation/PrepareCardsToBeShuffledAnimation.h"

#include "engine/tween/TweenEngine.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"

namespace game {

namespace {
constexpr glm::vec3 LEFT_HALF_ROTATION{0.0f, 30.0f, -15.0f};
constexpr glm::vec3 RIGHT_HALF_ROTATION{0.0f, -30.0f, 15.0f};
}  // namespace

void PrepareCardsToBeShuffledAnimation::StartAnimation(const std::vector<Card*>& cards,
                                                       std::function<void()> onComplete) const {
  constexpr float step = Deck::CARDS_DECK_Z_SPACEMENT;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const bool leftHalf = i % 2 == 0;
    const auto placedBefore = static_cast<float>(i / 2);
    // Cards 0 and 2 go left, 1 and 3 right. Cards 0 to 3 are 0, 0.25, 1.5 and 1.75 steps away from
    // STACK_Z, which keeps neighbours in a stack 1.5 steps apart.
    const float z = STACK_Z - step * placedBefore - step * HALF_INTERLEAVE_Z_STEPS * static_cast<float>(i);
    const glm::vec3 destination{leftHalf ? -HALF_X : HALF_X, Deck::DeckCenter.y - DROP, z};
    engine::Transform& transform = cards[i]->GetTransform();
    engine::Tweens()
        .Rotate(transform, leftHalf ? LEFT_HALF_ROTATION : RIGHT_HALF_ROTATION, DURATION,
                engine::RotationMode::SHORTEST)
        .SetEasing(engine::Ease::IN_OUT_EXPO);
    engine::TweenHandle move =
        engine::Tweens().Move(transform, destination, DURATION).SetEasing(engine::Ease::IN_OUT_EXPO);
    // Every motion lasts as long as the others, so the last card's arrival is everyone's.
    if (i + 1 == cards.size()) move.OnComplete(std::move(onComplete));
  }
}

}  // namespace game
