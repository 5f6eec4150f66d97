/*
 * Keeps the drawn cards fanned so that the top three are visible, and works out which of them must
 * slide when the number of cards changes. One slot calculation serves instant placement and the
 * aim of arriving cards. Animated changes are packed into a request and handed to the game
 * animation, which plays the slide. Card counts are read at the moment of the call, so it matters
 * whether a card has already been attached or removed by then.
 */
#include "game/table/Waste.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "game/animation/GameAnimation.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"
#include "game/table/OrderDepth.h"

namespace game {

namespace {
// Below this many cards in all, every card still has a slot of its own and nothing needs to slide.
constexpr int CARDS_BEFORE_FAN_SLIDES = Waste::MAX_VISIBLE_WASTE_CARDS + 1;
// The two fan slots beside the first one.
constexpr int SLIDING_SLOTS = Waste::MAX_VISIBLE_WASTE_CARDS - 1;
}  // namespace

float Waste::WasteCardSpacement() {
  return ConfigurationHandler::RightHandedMode() ? -WASTE_CARD_SPACEMENT : WASTE_CARD_SPACEMENT;
}

bool Waste::WasteEnable() { return SharedState::Current().wasteEnable; }

void Waste::SetWasteEnable(bool enable) { SharedState::Current().wasteEnable = enable; }

// Attaching comes first because the slots depend on the total: the new card must be counted before
// the fan is laid out.
void Waste::AddCardOnWaste(Card& card) {
  AttachCard(card, true);
  ReorganizeCards();
}

// Only x and y change. Overwriting z with the slot's depth would put all cards at the spot's own
// depth and lose their stacking.
void Waste::ReorganizeCards() {
  const std::vector<Card*> cards = GetAllAttachedCards();
  const int total = static_cast<int>(cards.size());
  for (int index = 0; index < total; ++index) {
    engine::Transform& transform = cards[static_cast<std::size_t>(index)]->GetTransform();
    const glm::vec3 slot = GetFanPosition(index, total);
    transform.SetPosition({slot.x, slot.y, transform.Position().z});
  }
}

// With 5 cards, 2 are hidden: indexes 0, 1 and 2 share slot 0, index 3 takes slot 1 and index 4
// takes slot 2.
int Waste::GetFanSlot(int index, int totalCards) {
  const int hiddenCards = std::max(0, totalCards - MAX_VISIBLE_WASTE_CARDS);
  return std::max(0, index - hiddenCards);
}

glm::vec3 Waste::GetFanPosition(int index, int totalCards) const {
  const float offset = WasteCardSpacement() * static_cast<float>(GetFanSlot(index, totalCards));
  return GetTransform().Position() + glm::vec3(offset, 0.0f, 0.0f);
}

glm::vec3 Waste::GetAttachingCardPosition() const {
  const int total = GetTransform().ChildCount();
  // The arriving card is not a child yet, so its index is the present count and the total is one
  // more. With 3 cards this asks for index 3 of 4, which is slot 2.
  return GetFanPosition(total, total + 1);
}

glm::vec3 Waste::GetCardPosition(int order) const {
  const Card* beside = GetCardByOrder(order);
  if (beside == nullptr) return GetTransform().Position() + glm::vec3(0.0f, 0.0f, OrderDepth::Of(1));
  return beside->GetTransform().Position() + glm::vec3(WasteCardSpacement(), 0.0f, OrderDepth::Of(1));
}

std::vector<Card*> Waste::GetReorganizingCards(int totalChangedCards, bool isInput) const {
  const int total = static_cast<int>(GetAllAttachedCards().size());
  // Arriving cards are not counted in the total yet, and leaving ones no longer are, so the sum is
  // the larger of the two card counts.
  if (totalChangedCards + total < CARDS_BEFORE_FAN_SLIDES) return {};
  if (isInput || total >= CARDS_BEFORE_FAN_SLIDES) return GetTopCards(SLIDING_SLOTS);
  // Fewer than four cards remain, so the bottom one stays in slot 0 and the rest slide. One card
  // leaving a waste of 4 leaves 3, and the top 2 move.
  return GetTopCards(total - 1);
}

WasteReorganizationParams Waste::MakeReorganizationParams(int totalChangedCards, bool isInput,
                                                          std::function<void()> animationEndAction) const {
  WasteReorganizationParams params;
  params.RightHandedMode = ConfigurationHandler::RightHandedMode();
  params.WastePosition = GetTransform().Position();
  params.TotalInputCards = isInput ? totalChangedCards : 0;
  params.totalOutputCards = isInput ? 0 : totalChangedCards;
  params.MovingWasteCards = GetReorganizingCards(totalChangedCards, isInput);
  params.AnimationEndAction = std::move(animationEndAction);
  return params;
}

void Waste::OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                                  int oldCardOrder, std::function<void()> animationEndAction) {
  // The base call gets no end action; the fan request alone carries it, so it is handed on once.
  TableSpot::OnCardMoveToOtherSpot(card, newTableSpot, playerMovementType, oldCardOrder, nullptr);
  gameAnimation->ReorganizeWasteCards(MakeReorganizationParams(1, false, std::move(animationEndAction)));
}

void Waste::OnMovementUndo() {
  // Nothing waits for the room to be made: the returning card is aimed at once.
  gameAnimation->ReorganizeWasteCards(MakeReorganizationParams(1, true, nullptr));
}

}  // namespace game
