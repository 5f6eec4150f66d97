#pragma once

#include <array>
#include <cstdint>

#include "game/solver/SolverCard.h"

namespace game::solver {

// One column: its cards bottom first, the lowest `faceDown` of them face down. Slots past `count` stay 0, so
// that two equal columns are equal byte for byte and hash alike.
struct SolverPile {
  // Six face-down cards under a run from king to ace, with room to spare.
  static constexpr int CAPACITY = 22;

  std::array<SolverCard, CAPACITY> cards{};
  std::uint8_t count = 0;
  std::uint8_t faceDown = 0;

  SolverCard Top() const { return count == 0 ? NO_CARD : cards[count - 1]; }
  bool operator==(const SolverPile&) const = default;
};

// The whole table with every card known. The stock and the waste are kept as one row: the waste bottom to
// top, then the stock top to bottom. A draw only moves the boundary between them and a recycle sets it back
// to the start, so the row itself changes only when a card leaves it.
struct SolverState {
  static constexpr int PILES = 7;
  static constexpr int TALON_CAPACITY = 24;
  static constexpr int CARDS = 52;

  std::array<SolverPile, PILES> piles{};
  std::array<SolverCard, TALON_CAPACITY> talon{};
  // The highest rank home for each suit, 0 for none.
  std::array<std::uint8_t, SUITS> foundations{};
  // Which of the table's four foundation spots holds each suit, -1 while none does. Only the line of moves
  // needs it; the search ignores it.
  std::array<std::int8_t, SUITS> foundationSpots{-1, -1, -1, -1};
  std::uint8_t talonCount = 0;
  std::uint8_t wasteCount = 0;

  // The 52 cards in the order a shuffle leaves them, laid out as the game deals them: the first 28 go to the
  // piles from the 28th card backwards, one to the first pile, two to the second and so on, each pile's last
  // card face up; the other 24 make the stock, the last card on top.
  static SolverState Deal(const std::array<SolverCard, CARDS>& shuffled);

  int CardsHome() const;
  bool IsWon() const { return CardsHome() == CARDS; }
  SolverCard WasteTop() const { return wasteCount == 0 ? NO_CARD : talon[wasteCount - 1]; }
  // Every card once, each pile's face-up cards a run the rules could have built, each count in range.
  bool IsWellFormed() const;
  bool operator==(const SolverState&) const = default;
};

}  // namespace game::solver
