#pragma once

#include <optional>

#include "game/settings/DrawMode.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverState.h"

namespace game {
class TableSpots;
}

namespace game::solver {

// The table of a match read into the solver's position, and the solver's word on it.
class TablePosition {
 public:
  // The table as it lies. A pile's top card still face down is taken as turned up, as the game is about to
  // turn it. Nothing for a table that is not at rest or breaks the rules: a card held or in flight, a card
  // missing or twice, face-up cards that are no run, a foundation that is not one suit from the ace.
  static std::optional<SolverState> Read(const TableSpots& tableSpots);
  // The solver's verdict and line for the table in the draw mode of the match; UNKNOWN for a table Read
  // refuses.
  static SolverResult Solve(const TableSpots& tableSpots, DrawMode drawMode,
                            std::uint64_t nodeBudget = KlondikeSolver::DEFAULT_NODE_BUDGET);
};

}  // namespace game::solver
