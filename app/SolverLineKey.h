#pragma once

#include "engine/core/Component.h"

namespace game {
class GameHandler;
class TableSpots;
}  // namespace game

// In development builds F10 asks the solver about the table of a match at rest and writes its answer to the
// log: the line of taps and moves that wins from here, or that the position is lost, or that the search ran
// out of budget.
class SolverLineKey : public engine::Component {
 public:
  SolverLineKey(const game::GameHandler& gameHandler, const game::TableSpots& tableSpots)
      : gameHandler_(gameHandler), tableSpots_(tableSpots) {}

 protected:
  void OnFrame() override;

 private:
  const game::GameHandler& gameHandler_;
  const game::TableSpots& tableSpots_;
};
