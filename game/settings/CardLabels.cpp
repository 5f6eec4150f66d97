/*
 * Builds the card labels on the first call of All and hands out the same list by reference from
 * then on.
 */
#include "game/settings/CardLabels.h"

#include "game/table/Card.h"

namespace game {

namespace {

std::vector<std::string> MakeLabels() {
  std::vector<std::string> labels;
  // The suit is the outer loop, so indices 0 to 12 are spades and 13 is the ace of hearts.
  for (int suit = static_cast<int>(CardSuit::SPADES); suit <= static_cast<int>(CardSuit::DIAMONDS); ++suit) {
    for (int value = static_cast<int>(CardValue::ACE); value <= static_cast<int>(CardValue::KING); ++value) {
      labels.push_back(Card::FormatCardLabel(static_cast<CardValue>(value), static_cast<CardSuit>(suit)));
    }
  }
  return labels;
}

}  // namespace

const std::vector<std::string>& CardLabels::All() {
  static const std::vector<std::string> labels = MakeLabels();
  return labels;
}

}  // namespace game
