#include <gtest/gtest.h>

#include <string>

#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"

namespace game::solver {

namespace {

// Small enough for the sanitized test build: most deals are decided within it either way, and the check
// only needs the decided ones.
constexpr std::uint64_t BUDGET = 2000;
constexpr int FIRST_SEED = 1;
constexpr int SEEDS = 300;

TEST(DrawThreeImpliesDrawOneTest, NoDealWonWithThreeCardsADrawIsLostWithOne) {
  // Drawing three is drawing one three times with the two cards between left alone, so any line of draw three
  // is one of draw one too.
  KlondikeSolver drawOne(DrawMode::ONE, BUDGET);
  KlondikeSolver drawThree(DrawMode::THREE, BUDGET);
  int wonWithThree = 0;
  int lostWithOne = 0;
  for (int seed = FIRST_SEED; seed < FIRST_SEED + SEEDS; ++seed) {
    const SolverState deal = SolverDeal::FromSeed(seed);
    const SolverVerdict three = drawThree.Solve(deal).verdict;
    const SolverVerdict one = drawOne.Solve(deal).verdict;
    wonWithThree += three == SolverVerdict::WINNABLE;
    lostWithOne += one == SolverVerdict::LOST;
    EXPECT_FALSE(three == SolverVerdict::WINNABLE && one == SolverVerdict::LOST) << "seed " << seed;
  }
  // Without deals decided on both sides the check above proves nothing.
  EXPECT_GT(wonWithThree, SEEDS / 4);
  EXPECT_GT(lostWithOne, 0);
}

}  // namespace

}  // namespace game::solver
