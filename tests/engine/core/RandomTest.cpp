/*
 * Checks the engine's static random generator for repeatability, range limits, evenness and exact
 * end values. Its state is shared by the whole process, so the fixture resets it around each test,
 * and every draw moves the sequence on for the next one. Tests therefore seed, draw in a fixed
 * order and compare whole sequences. Apart from the entropy test, the statistical checks run from
 * a known seed and give the same result on each run.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Reset(); }
  void TearDown() override { Random::Reset(); }

  static std::vector<int> Draws(int count, int minInclusive, int maxExclusive) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::Range(minInclusive, maxExclusive));
    return draws;
  }
};

// The three lists are one continuous run of 14 draws after a single seeding, so reordering or
// resizing them changes the expected numbers that follow.
struct PinnedSeed {
  int seed;
  std::vector<int> gameSeeds;    // Range(1, 2147483647), as a new match's seed is drawn
  std::vector<int> cardIndices;  // then Range(0, 52), as a shuffle draws
  std::vector<float> values;     // then Value()
};

// Stored game seeds replay their deals only while these stay the same.
TEST_F(RandomTest, FirstDrawsOfKnownSeedsNeverChange) {
  const std::vector<PinnedSeed> pinned = {
      {1,
       {847552733, 711557504, 317290897, 534113877, 358379603, 2093252658},
       {45, 32, 34, 32, 21, 36},
       {0.835378408f, 0.913167655f}},
      {42,
       {888417557, 2082602343, 8555568, 1158647634, 1396044116, 1277315110},
       {35, 27, 43, 35, 38, 13},
       {0.80580467f, 0.527638972f}},
      {-7,
       {845465795, 758752564, 255130080, 816924746, 841858552, 1060147099},
       {46, 31, 4, 51, 40, 11},
       {0.750191629f, 0.553086519f}},
  };
  for (const PinnedSeed& expected : pinned) {
    SCOPED_TRACE(expected.seed);
    Random::InitState(expected.seed);
    // No reseeding between these lines: the card indices start where the six game seeds left the
    // generator, and the two values come after those.
    EXPECT_THAT(Draws(6, 1, 2147483647), ::testing::ElementsAreArray(expected.gameSeeds));
    EXPECT_THAT(Draws(6, 0, 52), ::testing::ElementsAreArray(expected.cardIndices));
    EXPECT_FLOAT_EQ(Random::Value(), expected.values[0]);
    EXPECT_FLOAT_EQ(Random::Value(), expected.values[1]);
  }
}

TEST_F(RandomTest, ResetReturnsToTheStartSeed) {
  const std::vector<int> fromStart = Draws(8, 0, 1000);
  Random::InitState(Random::START_SEED);
  EXPECT_EQ(Draws(8, 0, 1000), fromStart);
  // Another seed and five draws move the state away from the start, so the Reset below has to undo
  // both.
  Random::InitState(99);
  Draws(5, 0, 10);
  Random::Reset();
  EXPECT_EQ(Draws(8, 0, 1000), fromStart);
}

TEST_F(RandomTest, ReseedingRepeatsTheSequenceWhateverCameBefore) {
  Random::InitState(2024);
  const std::vector<int> first = Draws(52, 0, 52);
  // A different seed, integer draws and a float draw come between the two runs, so anything
  // carried over from them would show in the repeat.
  Random::InitState(7);
  Draws(13, 0, 1000);
  Random::Value();
  Random::InitState(2024);
  EXPECT_EQ(Draws(52, 0, 52), first);
}

TEST_F(RandomTest, NeighbouringSeedsGiveDifferentSequences) {
  std::set<std::vector<int>> sequences;
  // The set merges equal sequences, so six entries mean that all six seeds differ, including zero,
  // negative seeds and both ends of int. Four draws of 30 bits each make an accidental match
  // practically impossible.
  for (int seed : {-1, 0, 1, 2, INT_MIN, INT_MAX}) {
    Random::InitState(seed);
    sequences.insert(Draws(4, 0, 1 << 30));
  }
  EXPECT_EQ(sequences.size(), 6u);
}

TEST_F(RandomTest, EntropySeedingLeavesTheFixedStartSequence) {
  const std::vector<int> fromStart = Draws(4, 0, INT_MAX);
  // The only seeding here that varies between runs. Two unequal results are not strictly
  // guaranteed, but four draws from about 2^31 values each make a coincidence negligible.
  Random::InitStateFromEntropy();
  const std::vector<int> firstLaunch = Draws(4, 0, INT_MAX);
  Random::InitStateFromEntropy();
  const std::vector<int> secondLaunch = Draws(4, 0, INT_MAX);
  EXPECT_NE(firstLaunch, fromStart);
  EXPECT_NE(secondLaunch, firstLaunch);
}

TEST_F(RandomTest, IntegerDrawsReachBothEndsAndNeverTheUpperBound) {
  struct Bounds {
    int minInclusive;
    int maxExclusive;
  };
  for (const Bounds& bounds : {Bounds{0, 3}, Bounds{-5, -2}, Bounds{10, 11}, Bounds{-1, 1}}) {
    SCOPED_TRACE(bounds.minInclusive);
    std::set<int> seen;
    for (int draw : Draws(400, bounds.minInclusive, bounds.maxExclusive)) {
      ASSERT_GE(draw, bounds.minInclusive);
      ASSERT_LT(draw, bounds.maxExclusive);
      seen.insert(draw);
    }
    // The asserts above confine the draws, so a full count means each allowed value came up. For
    // -5 to -2 that is three values: -5, -4 and -3. The range 10 to 11 can only give 10.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(bounds.maxExclusive - bounds.minInclusive));
  }
}

TEST_F(RandomTest, WidestRangesStayInsideWithoutOverflow) {
  int belowZero = 0;
  // INT_MAX - INT_MIN is 2^32 - 1, which does not fit an int, so the width has to be worked out in
  // a wider or unsigned type. About half the range is negative, so some 1000 of 2000 draws should
  // be, and the margin of 150 is more than six standard deviations.
  for (int draw : Draws(2000, INT_MIN, INT_MAX)) {
    ASSERT_LT(draw, INT_MAX);
    if (draw < 0) ++belowZero;
  }
  EXPECT_GT(belowZero, 850);
  EXPECT_LT(belowZero, 1150);
  for (int draw : Draws(2000, 1, 2147483647)) {
    ASSERT_GE(draw, 1);
    ASSERT_LT(draw, 2147483647);
  }
}

// A plain remainder would put half of these draws into the first third of the range.
TEST_F(RandomTest, LargeSpansAreNotSkewedTowardsTheirStart) {
  constexpr int RANGE_START = INT_MIN;
  constexpr int RANGE_END = 1 << 30;  // a span of 3 * 2^30
  // Equals -2^30. Taking 2^32 raw values modulo 3 * 2^30 folds the last 2^30 of them back onto
  // this third, giving it two quarters of the draws instead of one third.
  constexpr int FIRST_THIRD_END = RANGE_START + (1 << 30);
  constexpr int DRAWS = 30000;
  int inFirstThird = 0;
  for (int draw : Draws(DRAWS, RANGE_START, RANGE_END)) {
    if (draw < FIRST_THIRD_END) ++inFirstThird;
  }
  EXPECT_NEAR(static_cast<double>(inFirstThird) / DRAWS, 1.0 / 3.0, 0.02);
}

TEST_F(RandomTest, SmallRangesAreEvenlyFilled) {
  constexpr int DRAWS = 100000;
  std::vector<int> counts(10, 0);
  for (int draw : Draws(DRAWS, 0, 10)) ++counts[draw];
  // Expects 10000 per value, give or take 500. The standard deviation is about 95, so an even
  // generator stays well inside.
  for (int count : counts) EXPECT_NEAR(count, DRAWS / 10, DRAWS / 200);
}

TEST_F(RandomTest, EmptyRangeGivesItsMinimumWithoutConsumingADraw) {
  Random::InitState(5);
  const std::vector<int> undisturbed = Draws(5, 0, 100);
  // Seeded again so that the three empty ranges are the only difference from the undisturbed run.
  // If one of them used up a draw, the five values below would be shifted.
  Random::InitState(5);
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(Draws(5, 0, 100), undisturbed);
}

// Seeds whose first draw is the lowest and the highest 24-bit step, found by search once.
constexpr int SEED_DRAWING_ZERO = 3054910;
constexpr int SEED_DRAWING_ONE = 19333426;

// Both seeds belong to the present generator; changing how it seeds or draws means searching for
// new ones. The comparisons are exact on purpose: 0.1f and 0.7f have no exact binary form, so
// start plus width may round to a neighbour of 0.7f, and the top draw must still give the end
// itself.
TEST_F(RandomTest, FloatDrawsIncludeBothEnds) {
  Random::InitState(SEED_DRAWING_ZERO);
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::InitState(SEED_DRAWING_ONE);
  EXPECT_EQ(Random::Value(), 1.0f);
  Random::InitState(SEED_DRAWING_ZERO);
  EXPECT_EQ(Random::Range(-2.5f, 7.25f), -2.5f);
  Random::InitState(SEED_DRAWING_ONE);
  EXPECT_EQ(Random::Range(-2.5f, 7.25f), 7.25f);
  Random::InitState(SEED_DRAWING_ONE);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

TEST_F(RandomTest, FloatDrawsStayInsideTheirRange) {
  struct Bounds {
    float minInclusive;
    float maxInclusive;
  };
  for (const Bounds& bounds :
       {Bounds{0.0f, 1.0f}, Bounds{-3.0f, -1.0f}, Bounds{0.1f, 0.7f}, Bounds{2.0f, 2.0f}}) {
    SCOPED_TRACE(bounds.minInclusive);
    // Each starts at the opposite end, so the first draw replaces or equals it.
    float lowest = bounds.maxInclusive;
    float highest = bounds.minInclusive;
    for (int i = 0; i < 2000; ++i) {
      const float draw = Random::Range(bounds.minInclusive, bounds.maxInclusive);
      ASSERT_GE(draw, bounds.minInclusive);
      ASSERT_LE(draw, bounds.maxInclusive);
      lowest = std::min(lowest, draw);
      highest = std::max(highest, draw);
    }
    const float width = bounds.maxInclusive - bounds.minInclusive;
    // Draws must come within a hundredth of the width of either end, so 0.02 for -3 to -1. With
    // 2.0 to 2.0 the width is zero and every draw has to be exactly 2.
    EXPECT_LE(lowest - bounds.minInclusive, width * 0.01f);
    EXPECT_LE(bounds.maxInclusive - highest, width * 0.01f);
  }
}

}  // namespace
}  // namespace engine
