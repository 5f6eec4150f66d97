#include "game/rules/Solutioner.h"

#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"

namespace game {

TableSpot* Solutioner::FindValidMove(const Card& card, PlayerMovementType playerMovementType) const {
  // A pile card is best spent on its foundation; a card from the waste or a foundation is better kept in play
  // on a pile.
  if (dynamic_cast<const Pile*>(card.GetTableSpot()) != nullptr) {
    if (TableSpot* foundation = TryValidMoveOnFoundations(card, playerMovementType)) return foundation;
  }
  if (TableSpot* pile = TryValidMoveOnPiles(card, playerMovementType)) return pile;
  return TryValidMoveOnFoundations(card, playerMovementType);
}

std::vector<Card*> Solutioner::FindTip(TableSpot*& tableSpotSolution) const {
  for (const Pile* pile : tableSpots->piles) {
    const std::vector<Card*> revealed = pile->GetRevealedCards();
    for (std::size_t index = 0; index < revealed.size(); ++index) {
      const Card& card = *revealed[index];
      TableSpot* destination = FindValidMove(card, PlayerMovementType::TIP);
      // A legal move that gets nowhere, such as a group shuffled between piles, would only send the player
      // round in circles.
      if (destination == nullptr || !cardMoveValidator.IsScoringMove(card, destination)) continue;
      tableSpotSolution = destination;
      return pile->GetTopCards(static_cast<int>(revealed.size() - index));
    }
  }
  Card* wasteCard = tableSpots->waste->GetTopCard();
  if (wasteCard == nullptr) return {};
  // Every legal move of the top waste card brings a card into play, so it needs no scoring test.
  TableSpot* destination = FindValidMove(*wasteCard, PlayerMovementType::TIP);
  if (destination == nullptr) return {};
  tableSpotSolution = destination;
  return {wasteCard};
}

Card* Solutioner::FindMagicMove(TableSpot*& tableSpotSolution) const {
  for (const Pile* pile : tableSpots->piles) {
    for (Card* card : pile->GetAllAttachedCards()) {
      if (card->IsFacedUp()) continue;
      TableSpot* destination = TryValidMoveOnPiles(*card, PlayerMovementType::MAGIC_WAND);
      if (destination == nullptr)
        destination = TryValidMoveOnFoundations(*card, PlayerMovementType::MAGIC_WAND);
      if (destination == nullptr) continue;
      tableSpotSolution = destination;
      return card;
    }
  }
  return nullptr;
}

void Solutioner::OnFirstFrame() {
  tableSpots->SetMovementDoneListener([this] { CheckAutoCompleteAvailability(); });
}

template <class SpotArray>
TableSpot* Solutioner::TryValidMove(const Card& card, const SpotArray& spots,
                                    PlayerMovementType playerMovementType) const {
  for (TableSpot* spot : spots) {
    if (spot != card.GetTableSpot() && cardMoveValidator.IsValidMove(card, spot, playerMovementType))
      return spot;
  }
  return nullptr;
}

TableSpot* Solutioner::TryValidMoveOnPiles(const Card& card, PlayerMovementType playerMovementType) const {
  return TryValidMove(card, tableSpots->piles, playerMovementType);
}

TableSpot* Solutioner::TryValidMoveOnFoundations(const Card& card,
                                                 PlayerMovementType playerMovementType) const {
  return TryValidMove(card, tableSpots->foundations, playerMovementType);
}

void Solutioner::CheckAutoCompleteAvailability() {
  if (!onAutoCompleteAvailable || !IsAbleToAutoComplete(*deck)) return;
  // Cleared before it runs: whatever the offer sets off attaches cards too, and must not offer again.
  std::function<void()> action = std::move(onAutoCompleteAvailable);
  onAutoCompleteAvailable = nullptr;
  action();
}

bool Solutioner::IsAbleToAutoComplete(const Deck& deckToCheck) const {
  int wasteCards = 0;
  for (const Card* card : deckToCheck.GetAllCards()) {
    const TableSpot* spot = card->GetTableSpot();
    if (spot == tableSpots->stock || !card->IsFacedUp()) return false;
    if (spot == tableSpots->waste && ++wasteCards > 1) return false;
  }
  return true;
}

}  // namespace game
