/*
 * Turns a solver card into the game's label, adding one because the game's suits count from 1.
 */
#include "game/solver/SolverCard.h"

#include "game/table/Card.h"

namespace game::solver {

std::string CardLabel(SolverCard card) {
  return Card::FormatCardLabel(static_cast<CardValue>(RankOf(card)), static_cast<CardSuit>(SuitOf(card) + 1));
}

}  // namespace game::solver
