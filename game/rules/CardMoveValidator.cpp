#include "game/rules/CardMoveValidator.h"

#include "game/table/Card.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"

namespace game {

namespace {

template <typename Kind>
bool IsA(const TableSpot* spot) {
  return dynamic_cast<const Kind*>(spot) != nullptr;
}

int Rank(const Card& card) { return static_cast<int>(card.Value); }

// The card itself and every card lying on it.
int CardsFromCardToTop(const Card& card, const TableSpot& spot) {
  return static_cast<int>(spot.GetAllAttachedCards().size()) - card.Order();
}

int MovingGroupSize(const Card& card, PlayerMovementType playerMovementType) {
  const TableSpot* source = card.GetTableSpot();
  if (playerMovementType == PlayerMovementType::TIP && IsA<Pile>(source))
    return static_cast<int>(source->GetTopCards(CardsFromCardToTop(card, *source)).size());
  return static_cast<int>(card.GetGroupedChildrenCards().size());
}

// The cards a face-up card carries were laid on it by these same rules, so only the card itself is judged.
bool FitsOnPile(const Card& card, const Pile& pile) {
  const Card* top = pile.GetTopCard();
  if (top == nullptr) return card.Value == CardValue::KING;
  // A top card still lying face down is one whose turn-over has not finished: nothing may go on it yet.
  return top->IsFacedUp() && top->SuitColor != card.SuitColor && Rank(*top) == Rank(card) + 1;
}

bool FitsOnFoundation(const Card& card, const Foundation& foundation, PlayerMovementType playerMovementType) {
  if (MovingGroupSize(card, playerMovementType) > 1) return false;
  const Card* top = foundation.GetTopCard();
  if (top == nullptr) return card.Value == CardValue::ACE;
  return card.SuitColor == top->SuitColor && card.Suit == top->Suit && Rank(card) == Rank(*top) + 1;
}

// Between piles a move is worth making when it empties a column onto a built one, or turns up a hidden card.
bool PileMoveMakesProgress(const Card& card, const TableSpot& sourcePile, const TableSpot& destinationPile) {
  if (card.Order() == 0) return destinationPile.GetTopCard() != nullptr;
  const Card* beneath = sourcePile.GetCardByOrder(card.Order());
  return beneath != nullptr && !beneath->IsFacedUp();
}

}  // namespace

bool CardMoveValidator::IsValidDrag(const Card& card) const {
  const TableSpot* spot = card.GetTableSpot();
  if (spot == nullptr) return card.IsFacedUp();
  // The stock is worked by tapping it.
  if (IsA<Stock>(spot)) return false;
  if (!card.IsFacedUp()) return false;
  if (IsA<Waste>(spot)) return spot->GetTopCard() == &card;
  // On a pile the cards above go along. A foundation stacks its cards on one place with the top card
  // nearest the viewer, so its top card is the only one a touch can reach.
  return true;
}

bool CardMoveValidator::IsPossibleMove(const TableSpot* destinationTableSpot) const {
  return IsA<Pile>(destinationTableSpot) || IsA<Foundation>(destinationTableSpot);
}

bool CardMoveValidator::IsValidMove(const Card& card, const TableSpot* destinationTableSpot,
                                    PlayerMovementType playerMovementType) const {
  if (const auto* pile = dynamic_cast<const Pile*>(destinationTableSpot)) {
    // Dropping a card back on its own pile is not a move.
    return pile != card.GetTableSpot() && FitsOnPile(card, *pile);
  }
  // A card lifted off a foundation and dropped back on it follows the same top card as before, and the spot
  // takes it back without recording anything.
  if (const auto* foundation = dynamic_cast<const Foundation*>(destinationTableSpot))
    return FitsOnFoundation(card, *foundation, playerMovementType);
  return false;
}

bool CardMoveValidator::IsScoringMove(const Card& card, const TableSpot* destinationTableSpot) const {
  const TableSpot* source = card.GetTableSpot();
  if (source == nullptr || destinationTableSpot == nullptr) return false;
  if (IsA<Foundation>(destinationTableSpot))
    return (IsA<Pile>(source) || IsA<Waste>(source)) && CardsFromCardToTop(card, *source) < 2;
  if (!IsA<Pile>(destinationTableSpot)) return false;
  if (IsA<Waste>(source)) return true;
  return IsA<Pile>(source) && PileMoveMakesProgress(card, *source, *destinationTableSpot);
}

}  // namespace game
