#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"
#include "tests/game/solver/SolverLineReplay.h"
#include "tests/game/solver/SolverPositions.h"

namespace game::solver::testing {

namespace {

// Nothing on the table can move and no ace shows: only the stock can change anything. Under the two
// twos of the first and second piles lie the hearts and spades, under the hearts the aces of clubs and
// diamonds, so an ace of hearts or spades from the stock unlocks everything.
const std::vector<std::string_view> LOCKED_PILES = {
    "Ac Ad Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h | 2h",
    "Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s | 2s",
    "Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c | 2c",
    "3d | 2d",
    "5d | 4d",
    "8d 7d | 6d",
    "Qd Jd Td | 9d",
};

struct FixedPosition {
  const char* name;
  SolverState position;
  DrawMode drawMode;
  SolverVerdict verdict;
  // For a win: how many steps the line has, when that is known.
  std::optional<std::size_t> steps;
  // For a win: whether the line must bring a card back from a foundation.
  bool takesCardBack = false;
};

std::vector<FixedPosition> FixedPositions() {
  const SolverState won = PositionFrom({}, "", {13, 13, 13, 13});
  const SolverState oneMove = PositionFrom({"Ks"}, "", {12, 13, 13, 13});
  // The queen of hearts covers the jack it needs home first and takes no red king; only a black king
  // brought back from its foundation onto an empty pile can take it.
  const SolverState cardBack = PositionFrom({"Jh | Qh", "Kh"}, "", {13, 10, 13, 13});
  // With one card a draw the ace of hearts comes first; with three, every draw ends on the king of
  // diamonds, which fits nowhere, and the aces never show.
  const SolverState stockTrap = PositionFrom(LOCKED_PILES, "Ah As Kd", {0, 0, 0, 0});
  std::vector<std::string_view> buried = LOCKED_PILES;
  buried[2] = "Ah As Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c | 2c";
  const SolverState lost = PositionFrom(buried, "Kd", {0, 0, 0, 0});
  using enum SolverVerdict;
  return {
      {"won table", won, DrawMode::ONE, WINNABLE, 0, false},
      {"one move from the win", oneMove, DrawMode::THREE, WINNABLE, 1, false},
      {"card back from a foundation, draw one", cardBack, DrawMode::ONE, WINNABLE, std::nullopt, true},
      {"card back from a foundation, draw three", cardBack, DrawMode::THREE, WINNABLE, std::nullopt, true},
      {"stock trap, draw one", stockTrap, DrawMode::ONE, WINNABLE, std::nullopt, false},
      {"stock trap, draw three", stockTrap, DrawMode::THREE, LOST, std::nullopt, false},
      {"nothing can move, draw one", lost, DrawMode::ONE, LOST, std::nullopt, false},
      {"nothing can move, draw three", lost, DrawMode::THREE, LOST, std::nullopt, false},
  };
}

class SolverFixedPositionsTest : public SolverLineReplay {};

TEST_F(SolverFixedPositionsTest, EachPositionGetsItsKnownAnswerAndEveryLinePlaysOutOnTheTable) {
  for (const FixedPosition& fixed : FixedPositions()) {
    SCOPED_TRACE(fixed.name);
    ASSERT_TRUE(fixed.position.IsWellFormed());
    const SolverResult result = KlondikeSolver(fixed.drawMode).Solve(fixed.position);
    ASSERT_EQ(result.verdict, fixed.verdict);
    if (fixed.verdict != SolverVerdict::WINNABLE) {
      EXPECT_TRUE(result.line.empty());
      continue;
    }
    if (fixed.steps) {
      EXPECT_EQ(result.line.size(), *fixed.steps);
    }
    const bool takesCardBack =
        std::any_of(result.line.begin(), result.line.end(), [](const SolverStep& step) {
          return step.kind == SolverStep::Kind::MOVE && step.from.kind == SolverSpot::Kind::FOUNDATION;
        });
    EXPECT_EQ(takesCardBack, fixed.takesCardBack);
    LayOut(fixed.position);
    const std::vector<std::string> faults = Replay(result.line);
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
}

TEST(SolverBudgetTest, ARunOutBudgetIsUnknownAndTheSameSearchAlwaysGivesTheSameAnswer) {
  // A deal won only after backtracking, in either mode: one position is no search.
  const SolverState deal = SolverDeal::FromSeed(7);
  const SolverResult cut = KlondikeSolver(DrawMode::ONE, 1).Solve(deal);
  EXPECT_EQ(cut.verdict, SolverVerdict::UNKNOWN);
  EXPECT_TRUE(cut.line.empty());
  KlondikeSolver solver(DrawMode::ONE);
  const SolverResult first = solver.Solve(deal);
  const SolverResult again = solver.Solve(deal);
  ASSERT_EQ(first.verdict, SolverVerdict::WINNABLE);
  EXPECT_GT(first.nodes, 1u);
  EXPECT_EQ(again.nodes, first.nodes);
  EXPECT_EQ(again.line, first.line);
  EXPECT_EQ(KlondikeSolver(DrawMode::ONE).Solve(deal).line, first.line) << "nor does the solver matter";
}

TEST(SolverBudgetTest, APositionThatBreaksTheRulesIsNotSearched) {
  SolverState twice = PositionFrom({"Ks"}, "", {12, 13, 13, 13});
  twice.piles[1] = twice.piles[0];
  EXPECT_FALSE(twice.IsWellFormed());
  const SolverResult result = KlondikeSolver(DrawMode::ONE).Solve(twice);
  EXPECT_EQ(result.verdict, SolverVerdict::UNKNOWN);
  EXPECT_EQ(result.nodes, 0u);
}

}  // namespace

}  // namespace game::solver::testing
