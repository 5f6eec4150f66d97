#include "game/rules/AutoComplete.h"

#include <vector>

#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"

namespace game {

void AutoComplete::StartAutoComplete(const Deck& deck, const TableSpots& tableSpots) const {
  float delay = 0.0f;
  for (Card* card : deck.GetAllCardsOrderedByValue()) {
    card->FlipUp();
    Foundation* foundation = GetFoundationToComplete(card->Suit, tableSpots.foundations);
    // Claimed by the suit's first card, so that no other suit's cards are sent after it while it is still
    // empty.
    
    // A card already home keeps its place and costs no time.
    if (card->GetTableSpot() == foundation) continue;
    foundation->SendCardToMe(*card, PlayerMovementType::AUTO_COMPLETE, card->GetTableSpot(), delay, nullptr);
    delay += CARD_SEND_INTERVAL;
  }
}

Foundation* AutoComplete::GetFoundationToComplete(
    CardSuit cardSuit, const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations) const {
  for (Foundation* foundation : foundations) {
    if (foundation->Suit() == cardSuit) return foundation;
  }
  for (Foundation* foundation : foundations) {
    if (foundation->Suit() == CardSuit::NONE) return foundation;
  }
  return nullptr;
}

}  // namespace game
