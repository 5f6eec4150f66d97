/*
 * Words steps and spots as text, counting piles and foundations from 1 although their indexes
 * start at 0. A move names the carried card and counts only those on it, so three travelling cards
 * read as the card "and 2 above it".
 */
#include "game/solver/SolverStep.h"

namespace game::solver {

std::string SolverSpot::Describe() const {
  switch (kind) {
    case Kind::STOCK:
      return "the stock";
    case Kind::WASTE:
      return "the waste";
    case Kind::PILE:
      return "pile " + std::to_string(index + 1);
    case Kind::FOUNDATION:
      return "foundation " + std::to_string(index + 1);
  }
  return "?";
}

std::string SolverStep::Describe() const {
  switch (kind) {
    case Kind::DRAW:
      return "draw " + std::to_string(cards) + ", " + CardLabel(card) + " on top of the waste";
    case Kind::RECYCLE:
      return "turn the waste over onto the stock";
    case Kind::MOVE: {
      std::string text = CardLabel(card);
      if (cards > 1) text += " and " + std::to_string(cards - 1) + " above it";
      return text + " from " + from.Describe() + " to " + to.Describe();
    }
  }
  return "?";
}

}  // namespace game::solver
