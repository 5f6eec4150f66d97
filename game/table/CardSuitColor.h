#pragma once

#include "game/table/CardSuit.h"

namespace game {

enum class CardSuitColor : int {
  BLACK = 0,
  RED = 1,
};

// Suits alternate colour in value order, so the colour is the complement of the value's lowest bit:
// spades and clubs (odd) are black, hearts and diamonds (even) red.
constexpr CardSuitColor SuitColorOf(CardSuit suit) {
  return static_cast<CardSuitColor>(~static_cast<int>(suit) & 1);
}

}  // namespace game
