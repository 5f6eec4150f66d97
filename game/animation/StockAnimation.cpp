/*
 * Animates draws from the stock and the transfer of whole groups between stock and waste. Each
 * card gets a move tween and a flip with the same delay, and the delays grow from card to card, so
 * the cards land in the order of the loop. RevealCards attaches a card to the waste before it
 * flies, whereas MoveCardsToOtherSpot attaches it to its destination when its flip ends. Counts of
 * the cards already lying there are therefore taken before the loops, and all targets and orders
 * derive from them.
 */
#include "game/animation/StockAnimation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/animation/FlipCardAnimation.h"
#include "game/table/Card.h"
#include "game/table/OrderDepth.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"

namespace game {

namespace {
// The stagger between drawn cards: slower than a group move, so that each drawn card can be read.
constexpr float REVEAL_INTERVAL = 0.08f;
}  // namespace

void StockAnimation::RevealCards(const std::vector<Card*>& cards, Waste& waste, DrawMode drawRule,
                                 const std::function<void()>& onStart,
                                 std::function<void()> animationEndAction) const {
  // The draw mode's numeric value is the number of cards it allows; a shorter stock gives what it
  // has.
  const int drawn = std::min(static_cast<int>(cards.size()), static_cast<int>(drawRule));
  if (drawn == 0) {
    // Nothing to wait for: the caller's gates must open again.
    OnAnimationEnd(animationEndAction);
    return;
  }
  const int wasteCards = waste.GetTransform().ChildCount();
  const glm::vec3 wastePosition = waste.GetTransform().Position();
  // One drawn card takes slot 0 on an empty waste, slot 1 beside one card and slot 2 beside two or
  // more. Three drawn cards start at slot 0 whatever lies there.
  const float spacement = Waste::WasteCardSpacement();
  // The free slots of the three-card fan: a lone card goes beside the cards already showing, three cards
  // fill the fan from the spot.
  float x = wastePosition.x +
            spacement * static_cast<float>(std::min(wasteCards, Waste::MAX_VISIBLE_WASTE_CARDS - drawn));
  for (int i = 0; i < drawn; ++i) {
    Card& card = *cards[static_cast<std::size_t>(i)];
    const float delay = REVEAL_INTERVAL * static_cast<float>(i);
    const glm::vec3 target{x, wastePosition.y, wastePosition.z};
    // Read before the card is attached to the waste, while it still stands where its flight
    // begins.
    const AnimationOrientation orientation = GetCardFlipOrientation(card.GetTransform().Position(), target);
    // With five cards on the waste and three drawn, the orders in flight are at least 8, 9 and 10,
    // and the final ones 5, 6 and 7.
    waste.AttachCard(card, false);
    // Above the waste while it flies; its place in the waste once it lands.
    card.SetOrder(std::max(card.Order(), wasteCards) + drawn + i);
    engine::Tweens().Move(card.GetTransform(), target, AnimationParams::ANIMATION_DURATION).SetDelay(delay);
    // The last card has the longest delay, so only its callback takes the end action; the others
    // carry an empty function.
    const bool isLast = i == drawn - 1;
    FlipCardAnimation().RevealCard(
        card, delay, onStart,
        [&card, finalOrder = wasteCards + i,
         end = isLast ? std::move(animationEndAction) : std::function<void()>()] {
          card.SetOrder(finalOrder);
          OnAnimationEnd(end);
        },
        orientation);
    x += spacement;
  }
}

void StockAnimation::MoveCardsToOtherSpot(const std::vector<Card*>& cards, TableSpot& from, TableSpot& to,
                                          bool isDestinationWaste, std::function<void()> animationStartAction,
                                          std::function<void()> animationEndAction) const {
  if (cards.empty()) return;
  const int total = static_cast<int>(cards.size());
  const int onDestination = to.GetTransform().ChildCount();
  // One order for the whole group, no lower than the number of children of either spot.
  const int flyingOrder = std::max(onDestination, from.GetTransform().ChildCount());
  const glm::vec3 destination = to.GetTransform().Position();
  const float spacement = Waste::WasteCardSpacement();
  for (int k = 0; k < total; ++k) {
    // Walks the group from its top: of A, B, C, bottom first, C goes at k = 0 and takes the lowest
    // landing index, A the highest.
    Card& card = *cards[static_cast<std::size_t>(total - 1 - k)];
    const int landingIndex = onDestination + k;
    // On the waste the group ends laid out as the fan of all the cards it will then hold.
    const int slot = isDestinationWaste ? Waste::GetFanSlot(landingIndex, onDestination + total) : 0;
    const float x = destination.x + spacement * static_cast<float>(slot);
    const glm::vec3 target{x, destination.y, destination.z + OrderDepth::Of(landingIndex)};
    const float delay = AnimationParams::ANIMATION_INTERVAL * static_cast<float>(k);
    const AnimationOrientation orientation = GetCardFlipOrientation(card.GetTransform().Position(), target);
    engine::Tweens().Move(card.GetTransform(), target, AnimationParams::ANIMATION_DURATION).SetDelay(delay);
    // Only the first card carries the start action, so it runs once for the group, unlike onStart
    // in RevealCards, which every drawn card receives.
    std::function<void()> onFlipStart =
        [&card, flyingOrder, start = k == 0 ? std::move(animationStartAction) : std::function<void()>()] {
          card.SetSortingOrder(flyingOrder);
          if (start) start();
        };
    // Cards join the destination in the order of their landing indices because each flip ends
    // later than the one before. `to` is held by reference and must outlive the flights.
    std::function<void()> onFlipEnd =
        [&card, &to, end = k == total - 1 ? std::move(animationEndAction) : std::function<void()>()] {
          to.AttachCard(card, true);
          OnAnimationEnd(end);
        };
    if (isDestinationWaste) {
      FlipCardAnimation().RevealCard(card, delay, std::move(onFlipStart), std::move(onFlipEnd), orientation);
    } else {
      // HideCard takes the end callback before the start callback, the reverse of RevealCard. Both
      // have the same type, so a swap would still compile.
      FlipCardAnimation().HideCard(card, delay, std::move(onFlipEnd), std::move(onFlipStart), orientation);
    }
  }
}

void StockAnimation::SendCardsBackToStock(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                                          std::function<void()> animationStartAction,
                                          std::function<void()> animationEndAction) const {
  MoveCardsToOtherSpot(cards, waste, stock, false, std::move(animationStartAction),
                       std::move(animationEndAction));
}

void StockAnimation::SendCardsBackToWaste(const std::vector<Card*>& cards, Stock& stock, Waste& waste,
                                          std::function<void()> animationStartAction,
                                          std::function<void()> animationEndAction) const {
  MoveCardsToOtherSpot(cards, stock, waste, true, std::move(animationStartAction),
                       std::move(animationEndAction));
}

AnimationOrientation StockAnimation::GetCardFlipOrientation(const glm::vec3& initialCardPosition,
                                                            const glm::vec3& finalCardPosition) {
  // A card that moves straight up or down, with equal x, turns left.
  return finalCardPosition.x > initialCardPosition.x ? AnimationOrientation::RIGHT
                                                     : AnimationOrientation::LEFT;
}

// An empty action is normal here, as all but the last card of a group pass one.
void StockAnimation::OnAnimationEnd(const std::function<void()>& animationEndAction) {
  if (animationEndAction) animationEndAction();
}

}  // namespace game
