/*
 * Starts a move and a turn for each card with the same delay and duration, each card a little
 * later than the one before.
 */
#include "game/animation/CardsShuffleAnimation.h"

#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/OrderDepth.h"

namespace game {

void CardsShuffleAnimation::StartAnimation(const std::vector<Card*>& cards, std::function<void()> onStart,
                                           std::function<void()> onComplete) const {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    const float delay = static_cast<float>(i) * AnimationParams::ANIMATION_INTERVAL;
    // The depth comes from the card's own order, not from its index here; the index decides just
    // when it sets off.
    const glm::vec3 destination{Deck::DeckCenter.x, Deck::DeckCenter.y, OrderDepth::Of(card.Order())};
    engine::Tweens().Move(card.GetTransform(), destination, DURATION).SetDelay(delay);
    engine::TweenHandle turn =
        engine::Tweens()
            .Rotate(card.GetTransform(), glm::vec3(0.0f), DURATION, engine::RotationMode::SHORTEST)
            .SetDelay(delay);
    // Both callbacks hang on turns, which keep time with the moves. They are moved from, so each
    // may be handed over once; a single card gets both.
    if (i == 0) turn.OnStart(std::move(onStart));
    if (i + 1 == cards.size()) turn.OnComplete(std::move(onComplete));
  }
}

}  // namespace game
