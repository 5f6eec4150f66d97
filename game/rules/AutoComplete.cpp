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
    // Every card is sent before any lands, so an empty foundation would still look free to the next suit
    // unless the first card of this one claims it now.
    foundation->SetSuit(card->Suit);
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
