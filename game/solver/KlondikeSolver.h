#pragma once

#include <cstdint>
#include <vector>

#include "game/settings/DrawMode.h"
#include "game/solver/PositionCache.h"
#include "game/solver/SolverState.h"
#include "game/solver/SolverStep.h"

namespace game::solver {

enum class SolverVerdict {
  // A line of moves to 52 cards home was found.
  WINNABLE,
  // Every position reachable from this one was searched and none wins.
  LOST,
  // The node budget ran out first.
  UNKNOWN,
};

struct SolverResult {
  SolverVerdict verdict = SolverVerdict::UNKNOWN;
  // For WINNABLE, every tap and move from the position to the won table; empty otherwise.
  std::vector<SolverStep> line;
  // Positions the search expanded.
  std::uint64_t nodes = 0;
};

// A depth-first search over every legal move of the table, with the stock's real order and position, draws
// of one or three, recycles without limit and cards taken back from the foundations. The budget counts
// positions, never time, so a position gets the same answer on every machine. The known shortcuts keep it
// exhaustive: a stock card is played straight from wherever cycling the stock can bring it to the top of
// the waste, cards that can never be wanted on the table go home at once, positions already seen (with the
// piles in any order) are skipped, and a move that gains nothing by itself (a stock card put down with one
// card a draw, a card back from its foundation, a run split off another, a column emptied) is followed only
// by the moves it makes possible, since any other move could as well have come before it.
// Narrow searches of the few best moves of each position go first, since they find most wins soonest; what
// they prove lost on the way, the later searches skip, and a table proved lost with every move open to it is
// skipped too where only a few of its moves are still worth trying. A face-down card that no play could ever
// uncover proves the loss before any search.
// One solver serves many searches, one at a time, and keeps its memory between them.
class KlondikeSolver {
 public:
  // About a tenth of a second on one core, so that the table can be asked while the player waits; most
  // deals are decided within it, and the rest answer UNKNOWN.
  static constexpr std::uint64_t DEFAULT_NODE_BUDGET = 100'000;

  explicit KlondikeSolver(DrawMode drawMode, std::uint64_t nodeBudget = DEFAULT_NODE_BUDGET);
  ~KlondikeSolver();
  KlondikeSolver(const KlondikeSolver&) = delete;
  KlondikeSolver& operator=(const KlondikeSolver&) = delete;

  // A position that is not well formed is UNKNOWN at once.
  SolverResult Solve(const SolverState& position);
  // The largest the position cache has been, in bytes.
  std::size_t PeakCacheBytes() const { return peakCacheBytes_; }

 private:
  struct Move;
  struct Frame;

  // One depth-first search of up to `budget` positions, of every move when width is 0, else of the first
  // `width` moves of each position; adds its positions to the result, and its line when it wins.
  SolverVerdict Search(const SolverState& position, int width, std::uint64_t budget, SolverResult& result);
  void Enter(Frame& frame, PositionCache::Entry& entry);
  void Leave(Frame& frame, Frame* parent);
  void Generate(Frame& frame) const;
  static bool Meets(const Frame& frame, const Move& move);
  void SendHomeWhatIsSafe(Frame& frame) const;
  bool FinishIfOpen(Frame& frame) const;
  void Apply(SolverState& state, const Move& move) const;
  std::uint32_t ReachableWastePositions(const SolverState& state) const;
  std::vector<SolverStep> LineTo(const SolverState& start, int depth) const;

  int drawCount_;
  std::uint64_t nodeBudget_;
  int width_ = 0;
  // Counts the searches of one question, for the cache to tell them apart.
  std::uint32_t search_ = 0;
  std::uint32_t order_ = 0;
  // The positions of the search not yet decided, in the order it came to them.
  std::vector<PositionKey> undecided_;
  PositionCache cache_;
  std::vector<Frame> frames_;
  std::size_t peakCacheBytes_ = 0;
};

}  // namespace game::solver
