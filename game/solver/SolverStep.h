#pragma once

#include <string>

#include "game/solver/SolverCard.h"

namespace game::solver {

// A place on the table, as the line of moves names it: piles and foundations by their index in the table's
// order, from 0.
struct SolverSpot {
  enum class Kind { STOCK, WASTE, PILE, FOUNDATION };
  Kind kind = Kind::STOCK;
  int index = 0;

  std::string Describe() const;
  bool operator==(const SolverSpot&) const = default;
};

// One thing the player does in a line: a tap on the stock (a draw, or a recycle of the waste), or a card
// carried with the cards lying on it to another spot.
struct SolverStep {
  enum class Kind { DRAW, RECYCLE, MOVE };
  Kind kind = Kind::DRAW;
  // The card carried, or for a draw the card that ends on top of the waste; none for a recycle.
  SolverCard card = NO_CARD;
  SolverSpot from;
  SolverSpot to;
  // How many cards travel: the carried card and those on it, or those a draw turns over.
  int cards = 0;

  std::string Describe() const;
  bool operator==(const SolverStep&) const = default;
};

}  // namespace game::solver
