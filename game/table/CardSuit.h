#pragma once

#include <string_view>

namespace game {

// A card's suit. The values are stored in saved games and movement records, so they never change.
enum class CardSuit : int {
  NONE = -1,
  SPADES = 1,
  HEARTS = 2,
  CLUBS = 3,
  DIAMONDS = 4,
};

// The suit as it is written in card labels ("SPADES").
constexpr std::string_view CardSuitName(CardSuit suit) {
  switch (suit) {
    case CardSuit::NONE:
      return "NONE";
    case CardSuit::SPADES:
      return "SPADES";
    case CardSuit::HEARTS:
      return "HEARTS";
    case CardSuit::CLUBS:
      return "CLUBS";
    case CardSuit::DIAMONDS:
      return "DIAMONDS";
  }
  return "NONE";
}

}  // namespace game
