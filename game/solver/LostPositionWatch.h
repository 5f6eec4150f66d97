#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/settings/DrawMode.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverState.h"

namespace engine {
class WorkerPool;
}

namespace game {
class GameHandler;
class TableSpots;
}  // namespace game

namespace game::solver {

// Asks the solver about the table each time it comes to rest in a new position, on a thread of its own, so
// that no frame waits for the search; the answer is kept for the position it was asked about. One question
// runs at a time: a table that changes meanwhile is asked about once the running question is answered.
class LostPositionWatch : public engine::Component {
 public:
  LostPositionWatch(const GameHandler& gameHandler, const TableSpots& tableSpots,
                    std::uint64_t nodeBudget = KlondikeSolver::DEFAULT_NODE_BUDGET);
  // Waits for the running question, if any.
  ~LostPositionWatch() override;

  // Whether the solver proved the table, as it lay at rest in the last frame, lost within its budget. False
  // while it is still searching, when its budget ran out, and while cards move.
  bool IsTableLost() const;
  // Whether the solver is still searching the last position asked about.
  bool IsSearching() const;

 protected:
  void OnFrame() override;

 private:
  struct Question;

  const GameHandler& gameHandler_;
  const TableSpots& tableSpots_;
  std::uint64_t nodeBudget_;
  // The table as it lay at rest in the last frame; nothing while it does not.
  std::optional<SolverState> table_;
  DrawMode drawMode_ = DrawMode::ONE;
  std::shared_ptr<Question> question_;
  std::unique_ptr<engine::WorkerPool> worker_;
};

}  // namespace game::solver
