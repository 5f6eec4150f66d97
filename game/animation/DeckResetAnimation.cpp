/*
 * Turns the cards face down at once and slides them together onto the deck as a stack.
 */
#include "game/animation/DeckResetAnimation.h"

#include "engine/tween/TweenEngine.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"

namespace game {

void DeckResetAnimation::StartAnimation(const std::vector<Card*>& cards,
                                        std::function<void()> onComplete) const {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::Transform& transform = cards[i]->GetTransform();
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Card 0 lies at the deck's centre and each later one a spacing nearer the camera, so the last
    // in the list ends up on top.
    const glm::vec3 destination =
        Deck::DeckCenter - glm::vec3(0.0f, 0.0f, Deck::CARDS_DECK_Z_SPACEMENT * static_cast<float>(i));
    engine::TweenHandle move = engine::Tweens().Move(transform, destination, DURATION);
    // The moves start together and last equally long, so the last card speaks for them all.
    if (i + 1 == cards.size()) move.OnComplete(std::move(onComplete));
  }
}

}  // namespace game
