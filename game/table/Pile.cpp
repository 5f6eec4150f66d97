/*
 * Lays out and scores a column whose shape is stored nowhere: a position is computed from how many
 * attached cards lie face up and face down at that moment, and its depth from the order. When a
 * card leaves, OnCardMoveToOtherSpot lets the base class record the move and then turns up the
 * card it uncovered. Arrivals are scored by the kind of spot they came from.
 */
#include "game/table/Pile.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/animation/GameAnimation.h"
#include "game/scoring/IGameScoreHandler.h"
#include "game/settings/CardData.h"
#include "game/table/Card.h"
#include "game/table/Foundation.h"
#include "game/table/OrderDepth.h"
#include "game/table/Waste.h"

namespace game {

bool Pile::needsFlipTopCard() const {
  const Card* top = GetTopCard();
  return top != nullptr && !top->IsFacedUp();
}

glm::vec3 Pile::GetCardPosition(int order) const {
  const std::vector<Card*> cards = GetAllAttachedCards();
  const auto revealed = static_cast<int>(
      std::count_if(cards.begin(), cards.end(), [](const Card* card) { return card->IsFacedUp(); }));
  const int unrevealed = static_cast<int>(cards.size()) - revealed;
  return GetCardPosition(order, revealed, unrevealed);
}

// The place below the counted cards, where the next one goes. With 2 face-up and 3 face-down cards
// it is 2 x 1.0 + 3 x 0.3 = 2.9 below the pile, and order 5 puts it 0.125 nearer the camera.
glm::vec3 Pile::GetCardPosition(int order, int revealedCards, int unrevealedCards) const {
  const glm::vec3 pile = GetTransform().Position();
  return {pile.x,
          pile.y - static_cast<float>(revealedCards) * REVEALED_CARDS_PILE_SPACEMENT -
              static_cast<float>(unrevealedCards) * UNREVEALED_CARDS_PILE_SPACEMENT,
          pile.z + OrderDepth::Of(order)};
}

void Pile::OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                                 int oldCardOrder, std::function<void()> animationEndAction) {
  if (!needsFlipTopCard()) {
    TableSpot::OnCardMoveToOtherSpot(card, newTableSpot, playerMovementType, oldCardOrder,
                                     std::move(animationEndAction));
    return;
  }
  // The base class records whether the top card needs a flip, so it has to run while that card is
  // still face down. It gets no end action, because the reveal below runs it instead.
  TableSpot::OnCardMoveToOtherSpot(card, newTableSpot, playerMovementType, oldCardOrder, nullptr);
  // The game is saved again once the uncovered card shows its face.
  gameAnimation->RevealCard(*GetTopCard(), std::move(animationEndAction));
  if (gameScoreHandler != nullptr) gameScoreHandler->OnPileCardReveal();
}

void Pile::OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot* oldTableSpot) {
  TableSpot::OnCardMoveSuccessfully(playerMovementType, oldTableSpot);
  if (oldTableSpot == nullptr || gameScoreHandler == nullptr) return;
  // A card that comes from another pile or from the stock scores nothing here.
  if (dynamic_cast<Foundation*>(oldTableSpot) != nullptr) {
    gameScoreHandler->OnRemoveCardFromFoundation();
  } else if (dynamic_cast<Waste*>(oldTableSpot) != nullptr) {
    gameScoreHandler->OnPutWasteCardOnTable();
  }
}

glm::vec3 Pile::GetNextAttachmentPosition(const Card& card, const CardData& cardData, int) const {
  // Face-down cards are the bottom of a pile, so a stored order counts the face-down cards below it.
  if (cardData.order <= 0 || !cardData.isFacedUp) {
    // A face-down card of order 3 hangs 3 x 0.3 = 0.9 below the pile; order 0 sits on the pile's
    // own position.
    const glm::vec3 pile = GetTransform().Position();
    return {pile.x, pile.y - static_cast<float>(cardData.order) * UNREVEALED_CARDS_PILE_SPACEMENT, pile.z};
  }
  // The pile's face-up count already includes this card; one step back up leaves it below exactly the
  // cards restored before it.
  return GetCardPosition(card.Order()) + glm::vec3(0.0f, REVEALED_CARDS_PILE_SPACEMENT, 0.0f);
}

void Pile::GroupCardsIntoNode(Card& nodeCard) {
  // This list is a copy taken before the first detach, so changing the cards' parents does not
  // disturb the loop. A card that is not on this pile groups nothing.
  const std::vector<Card*> cards = GetAllAttachedCards();
  auto node = std::find(cards.begin(), cards.end(), &nodeCard);
  if (node == cards.end()) return;
  for (auto above = node + 1; above != cards.end(); ++above)
    (*above)->OnCardDettach(&nodeCard.GetTransform());
}

}  // namespace game
