/*
 * Each frame reads the resting table into a position and, when it differs from the last one asked
 * about and no search is running, hands a new question to the single worker thread. The frame and
 * the worker share that question by shared pointer: its position and draw mode are set before it
 * is submitted and only read afterwards, while the mutex guards the answer.
 */
#include "game/solver/LostPositionWatch.h"

#include <mutex>

#include "engine/resources/WorkerPool.h"
#include "game/settings/Preferences.h"
#include "game/solver/TablePosition.h"
#include "game/table/GameHandler.h"

namespace game::solver {

// Shared by the frame and the search: the frame reads the answer while the worker may still be writing it.
struct LostPositionWatch::Question {
  SolverState position;
  DrawMode drawMode = DrawMode::ONE;
  mutable std::mutex mutex;
  bool answered = false;
  SolverVerdict verdict = SolverVerdict::UNKNOWN;

  bool Answered() const {
    const std::lock_guard lock(mutex);
    return answered;
  }
  bool ProvedLost() const {
    const std::lock_guard lock(mutex);
    return answered && verdict == SolverVerdict::LOST;
  }
};

LostPositionWatch::LostPositionWatch(const GameHandler& gameHandler, const TableSpots& tableSpots,
                                     std::uint64_t nodeBudget)
    : gameHandler_(gameHandler),
      tableSpots_(tableSpots),
      nodeBudget_(nodeBudget),
      worker_(std::make_unique<engine::WorkerPool>(1)) {}

LostPositionWatch::~LostPositionWatch() = default;

void LostPositionWatch::OnFrame() {
  // Cleared first, so that each early return below leaves IsTableLost false instead of judging an
  // old table.
  table_.reset();
  if (!gameHandler_.IsReadyForPlayerAction()) return;
  table_ = TablePosition::Read(tableSpots_);
  if (!table_) return;
  drawMode_ = Preferences::GetSavedDrawMode();
  if (question_ != nullptr && question_->position == *table_ && question_->drawMode == drawMode_) return;
  // The changed table is not queued; the comparison above runs again each frame, so it is asked
  // about once the answer is in.
  if (question_ != nullptr && !question_->Answered()) return;
  auto question = std::make_shared<Question>();
  question->position = *table_;
  question->drawMode = drawMode_;
  question_ = question;
  worker_->Submit([question = std::move(question), budget = nodeBudget_] {
    // Solved before the lock is taken, so a frame asking for the answer waits for two assignments
    // at most, not for the search.
    const SolverVerdict verdict = KlondikeSolver(question->drawMode, budget).Solve(question->position).verdict;
    const std::lock_guard lock(question->mutex);
    question->verdict = verdict;
    question->answered = true;
  });
}

bool LostPositionWatch::IsTableLost() const {
  return table_ && question_ != nullptr && question_->position == *table_ &&
         question_->drawMode == drawMode_ && question_->ProvedLost();
}

bool LostPositionWatch::IsSearching() const { return question_ != nullptr && !question_->Answered(); }

}  // namespace game::solver
