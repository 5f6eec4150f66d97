/*
 * Runs RandomizeAction against four actions that count their own calls. The tests look at how
 * evenly the indices of half-open ranges come up, at a draw that has no action to match it, and at
 * an action slot holding an empty function. The constructor resets the shared random state and
 * clears the captured log, so a line found there was written during the running test.
 */
#include "game/resources/RandomUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {
namespace {

class RandomUtilsTest : public ::testing::Test {
 protected:
  RandomUtilsTest() {
    engine::Random::Reset();
    engine::Log::ClearCaptured();
    // Each action captures its index by value and the fixture by pointer, so the copies in a
    // test's own list still count into this array.
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i] = [this, i] { ++calls[i]; };
  }
  ~RandomUtilsTest() override { engine::Random::Reset(); }

  std::array<int, 4> calls{};
  std::array<std::function<void()>, 4> actions;
};

struct IndexRange {
  int minInclusive;
  int maxExclusive;
};

TEST_F(RandomUtilsTest, EveryIndexOfTheRangeComesUpEvenlyAndNoneOutsideIt) {
  constexpr int DRAWS = 6000;
  for (const IndexRange range : {IndexRange{0, 2}, IndexRange{1, 4}, IndexRange{0, 4}}) {
    calls = {};
    for (int i = 0; i < DRAWS; ++i)
      RandomUtils::RandomizeAction(range.minInclusive, range.maxExclusive, actions);

    // For [1, 4) this is 6000 / 3 = 2000, so the tenth of tolerance accepts 1800 to 2200 calls.
    const double expected = static_cast<double>(DRAWS) / (range.maxExclusive - range.minInclusive);
    for (int index = 0; index < static_cast<int>(calls.size()); ++index) {
      const int count = calls[static_cast<std::size_t>(index)];
      if (index < range.minInclusive || index >= range.maxExclusive) {
        EXPECT_EQ(count, 0) << "index " << index << " of [" << range.minInclusive << ", "
                            << range.maxExclusive << ")";
      } else {
        EXPECT_NEAR(count, expected, expected * 0.1)
            << "index " << index << " of [" << range.minInclusive << ", " << range.maxExclusive << ")";
      }
    }
  }
}

TEST_F(RandomUtilsTest, ADrawBeyondTheActionsCallsNothingAndSaysSo) {
  const std::vector<std::function<void()>> two(actions.begin(), actions.begin() + 2);

  // [2, 3) holds only 2, so the draw is certain and lies one past the end of a two-action list.
  RandomUtils::RandomizeAction(2, 3, two);

  EXPECT_EQ(calls, (std::array<int, 4>{}));
  EXPECT_TRUE(engine::Log::Contains("RandomizeAction drew 2 but has 2 actions"));
}

TEST_F(RandomUtilsTest, AnEmptyActionIsSkipped) {
  // A default-constructed std::function throws when called, and [0, 1) is sure to draw it.
  const std::vector<std::function<void()>> none(1);

  EXPECT_NO_THROW(RandomUtils::RandomizeAction(0, 1, none));
}

}  // namespace
}  // namespace game
