#pragma once

#include <array>

#include "game/table/CardSuit.h"
#include "game/table/TableSpots.h"

namespace game {

class Deck;
class Foundation;

// Finishes a match that can no longer be lost: every card not yet home flies to the foundation of its suit,
// suit by suit and ace to king, one after another. Each arrival is an ordinary foundation move, recorded,
// scored and counted, so the last one ends the match like any other. A run keeps nothing once started.
class AutoComplete {
 public:
  // Seconds between the starts of two cards' flights.
  static constexpr float CARD_SEND_INTERVAL = 0.13f;

  // Starts every flight at once, each with its own delay, and returns.
  void StartAutoComplete(const Deck& deck, const TableSpots& tableSpots) const;

 private:
  // The foundation already holding or fixed to the suit, else the first one nobody has claimed.
  Foundation* GetFoundationToComplete(
      CardSuit cardSuit, const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations) const;
};

}  // namespace game
