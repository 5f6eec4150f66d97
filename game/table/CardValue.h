#pragma once

#include <string_view>

namespace game {

// A card's rank. The values are stored in saved games and movement records, so they never change.
enum class CardValue : int {
  NONE = -1,
  ACE = 1,
  TWO = 2,
  THREE = 3,
  FOUR = 4,
  FIVE = 5,
  SIX = 6,
  SEVEN = 7,
  EIGHT = 8,
  NINE = 9,
  TEN = 10,
  JACK = 11,
  QUEEN = 12,
  KING = 13,
};

// The rank as it is written in card labels ("ACE", "TEN", "KING").
constexpr std::string_view CardValueName(CardValue value) {
  switch (value) {
    case CardValue::NONE:
      return "NONE";
    case CardValue::ACE:
      return "ACE";
    case CardValue::TWO:
      return "TWO";
    case CardValue::THREE:
      return "THREE";
    case CardValue::FOUR:
      return "FOUR";
    case CardValue::FIVE:
      return "FIVE";
    case CardValue::SIX:
      return "SIX";
    case CardValue::SEVEN:
      return "SEVEN";
    case CardValue::EIGHT:
      return "EIGHT";
    case CardValue::NINE:
      return "NINE";
    case CardValue::TEN:
      return "TEN";
    case CardValue::JACK:
      return "JACK";
    case CardValue::QUEEN:
      return "QUEEN";
    case CardValue::KING:
      return "KING";
  }
  return "NONE";
}

}  // namespace game
