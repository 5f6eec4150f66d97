#pragma once

#include <string>
#include <vector>

#include "game/rules/CardMoveValidator.h"
#include "game/solver/SolverState.h"
#include "game/solver/SolverStep.h"
#include "tests/game/support/TableFixture.h"

namespace game::solver::testing {

// The real table of the scene, laid out as a solver position, on which a solver's line is played card by card
// under the game's own move validator, as a player's drags would be judged.
class SolverLineReplay : public game::testing::TableFixture {
 protected:
  // Every card of the position on its spot at once, with its face.
  void LayOut(const SolverState& position);
  // Plays the line and returns its faults, one line each: a tap the stock cannot make, a card not where the
  // line says, a drag or drop the validator refuses, and at the end any card not home.
  std::vector<std::string> Replay(const std::vector<SolverStep>& line);

 private:
  TableSpot& SpotOf(const SolverSpot& spot) const;

  CardMoveValidator validator_;
};

}  // namespace game::solver::testing
