/*
 * Deals in two stages. The cards from index TOTAL_CARDS_IN_PILES on fly to the stock together, and
 * the landing of the last one starts the second stage, in which the cards before that index go to
 * the piles one after another. Cards are attached to their spot as they land, not when they set
 * off. The card, stock and pile pointers are kept in members because the second stage and the
 * landings run long after StartAnimation has returned.
 */
#include "game/animation/CardsDistributionAnimation.h"

#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"

namespace game {

namespace {
constexpr float PILE_CARD_MOVE_SECONDS = 0.06f;
// Shorter than a single move, so flights overlap: a card sets off 0.04 s after the one before it,
// which still has 0.02 s to go.
constexpr float PILE_CARD_STAGGER = 0.04f;
// In front of every card on the table while it flies; the landing gives it its depth by order.
constexpr float PILE_CARD_FLIGHT_Z = -1.0f;
}  // namespace

void CardsDistributionAnimation::StartAnimation(const std::vector<Card*>& deckCards, Stock& stockSpot,
                                                const std::vector<Pile*>& pileSpots,
                                                std::function<void()> animationStartAction,
                                                std::function<void()> animationEndAction) {
  cards = deckCards;
  stock = &stockSpot;
  piles = pileSpots;
  MoveCardsToStock([self = shared_from_this(), start = std::move(animationStartAction),
                    end = std::move(animationEndAction)] { self->MoveCardsToPiles(start, end); });
}

void CardsDistributionAnimation::MoveCardsToStock(std::function<void()> onComplete) {
  const glm::vec3 stockPosition = stock->GetTransform().Position();
  // The second stage hangs on a stock card's landing, so with no cards beyond the piles' share
  // nothing moves and neither of the caller's actions runs.
  if (cards.size() <= Deck::TOTAL_CARDS_IN_PILES) return;
  // Shared, so that the callbacks of all the stock cards refer to one function instead of each
  // carrying a copy.
  auto last = std::make_shared<std::function<void()>>(std::move(onComplete));
  for (std::size_t i = 0; i + Deck::TOTAL_CARDS_IN_PILES < cards.size(); ++i) {
    Card* card = cards[Deck::TOTAL_CARDS_IN_PILES + i];
    const bool isLast = Deck::TOTAL_CARDS_IN_PILES + i + 1 == cards.size();
    // Each further card lies one spacing nearer the camera, which looks from negative z: card 0 at
    // the stock's own depth, card 3 three spacings in front of it.
    const glm::vec3 target{stockPosition.x, stockPosition.y,
                           stockPosition.z - Deck::CARDS_DECK_Z_SPACEMENT * static_cast<float>(i)};
    engine::Tweens()
        .Move(card->GetTransform(), target, AnimationParams::ANIMATION_DURATION)
        .OnComplete([self = shared_from_this(), card, isLast, last] {
          self->stock->AttachCard(*card, true);
          // The stock moves start together and last equally long, so the last card stands for them
          // all. It is attached before the piles are dealt.
          if (isLast && *last) (*last)();
        });
  }
}

void CardsDistributionAnimation::MoveCardsToPiles(const std::function<void()>& animationStartAction,
                                                  const std::function<void()>& animationEndAction) {
  // Cards are taken from the end of the piles' share down to index 0, while pile j receives j + 1
  // of them: one for pile 0, two for pile 1, three for pile 2. The end action hangs on index 0, so
  // the piles must have room for the whole share, or it does not run.
  int index = Deck::TOTAL_CARDS_IN_PILES - 1;
  float delay = 0.0f;
  for (std::size_t j = 0; j < piles.size() && index >= 0; ++j) {
    Pile* pile = piles[j];
    for (std::size_t k = 0; k <= j && index >= 0; ++k) {
      Card* card = cards[static_cast<std::size_t>(index)];
      const glm::vec3 pilePosition = pile->GetTransform().Position();
      const glm::vec3 target{pilePosition.x,
                             pilePosition.y - Pile::UNREVEALED_CARDS_PILE_SPACEMENT * static_cast<float>(k),
                             PILE_CARD_FLIGHT_Z};
      const bool isFirst = index == Deck::TOTAL_CARDS_IN_PILES - 1;
      const bool isLast = index == 0;
      engine::Tweens()
          .Move(card->GetTransform(), target, PILE_CARD_MOVE_SECONDS)
          .SetDelay(delay)
          .OnStart([card, start = isFirst ? animationStartAction : nullptr] {
            card->LiftMe();
            if (start) start();
          })
          .OnComplete([self = shared_from_this(), pile, card, end = isLast ? animationEndAction : nullptr] {
            pile->AttachCard(*card, true);
            if (end) end();
          });
      --index;
      delay += PILE_CARD_STAGGER;
    }
  }
}

}  // namespace game
