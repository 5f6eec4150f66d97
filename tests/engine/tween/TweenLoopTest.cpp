/*
 * Checks where a looping tween stands at given frames, when it completes and which value it leaves
 * behind. The tests share one linear run of a member value, set its loop count and type through
 * the returned handle, then step frames and compare. Finite loops are checked twice over the same
 * table, once by running to the end and once by killing early with completion, so both routes must
 * agree on the final value.
 */
#include <utility>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenLoops : public TweenFixture {
 protected:
  // A linear run of `value` from 0 to 10 over 0.5 s: 30 frames a loop.
  TweenHandle Run() {
    return engine
        .To<float>(
            nullptr, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 0.5f)
        .SetEasing(Ease::LINEAR);
  }
  // Checks the value at each listed frame, in order.
  void ExpectValues(const std::vector<std::pair<int, float>>& samples) {
    for (const auto& [atFrame, expected] : samples) {
      FramesUntil(atFrame);
      EXPECT_NEAR(value, expected, 1e-3f) << "at frame " << atFrame;
    }
  }
  // Serves as both the start the getter reads and the place the setter writes, so a run goes from
  // 0 only while this is untouched.
  float value = 0;
};

TEST_F(TweenLoops, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
  bool completed = false;
  Run().SetLooping(ENDLESS_LOOPS, LoopType::YOYO).OnComplete([&] { completed = true; });
  // A frame moves the value by 10 / 30 = 1/3, and a round trip takes 60 frames. Frame 6015 is 100
  // round trips plus 15 frames, so it reads 5 again; drift over many loops would show there.
  ExpectValues({{15, 5},
                {30, 10},
                {31, 10 - 1.0f / 3},
                {45, 5},
                {60, 0},
                {61, 1.0f / 3},
                {75, 5},
                {90, 10},
                {105, 5},
                {120, 0},
                {6015, 5}});
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.ActiveCount(), 1);
}

TEST_F(TweenLoops, RestartJumpsBackToTheStartEachLoop) {
  int completedAt = 0;
  Run().SetLooping(2, LoopType::RESTART).OnComplete([&] { completedAt = frame; });
  // Frame 30 must still show the full 10; the jump to the start is seen only at frame 31, one step
  // into the second loop.
  ExpectValues({{15, 5}, {30, 10}, {31, 1.0f / 3}, {45, 5}, {60, 10}});
  EXPECT_EQ(completedAt, 60);
}

struct FiniteLoopCase {
  LoopType type;
  int loops;
  int completionFrame;
  float finalValue;
};

class TweenFiniteLoops : public TweenLoops, public ::testing::WithParamInterface<FiniteLoopCase> {};

TEST_P(TweenFiniteLoops, EndsWhereTheLastLoopEnds) {
  int completedAt = 0;
  Run().SetLooping(GetParam().loops, GetParam().type).OnComplete([&] { completedAt = frame; });
  Frames(GetParam().completionFrame + 10);
  EXPECT_EQ(completedAt, GetParam().completionFrame);
  EXPECT_EQ(value, GetParam().finalValue);
}

TEST_P(TweenFiniteLoops, JumpsToThatSameEndWhenKilledWithCompletion) {
  Run().SetLooping(GetParam().loops, GetParam().type);
  // Still inside the first loop, so the end has to come from the loop count and type, not from the
  // loop in progress.
  Frames(7);
  engine.KillAll(true);
  EXPECT_EQ(value, GetParam().finalValue);
}

// A count of 0 behaves as 1. With YOYO an even count ends back at the start: 2 loops take 60
// frames and finish at 0, 3 loops take 90 and finish at 10.
INSTANTIATE_TEST_SUITE_P(Counts, TweenFiniteLoops,
                         ::testing::Values(FiniteLoopCase{LoopType::RESTART, 0, 30, 10},
                                           FiniteLoopCase{LoopType::RESTART, 1, 30, 10},
                                           FiniteLoopCase{LoopType::RESTART, 3, 90, 10},
                                           FiniteLoopCase{LoopType::YOYO, 1, 30, 10},
                                           FiniteLoopCase{LoopType::YOYO, 2, 60, 0},
                                           FiniteLoopCase{LoopType::YOYO, 3, 90, 10}));

TEST_F(TweenLoops, EndlessLoopKilledWithCompletionEndsAtTheEndValue) {
  int completions = 0;
  Run().SetLooping(ENDLESS_LOOPS, LoopType::YOYO).OnComplete([&] { ++completions; });
  // Frame 45 is halfway back down, at 5. With no last loop to take the end from, completion goes
  // to 10.
  Frames(45);
  engine.KillAll(true);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoops, AnEndlessTweenOfNoDurationCompletesAtOnce) {
  int completedAt = 0;
  engine
      .To<float>(
          nullptr, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 0)
      .SetLooping(ENDLESS_LOOPS)
      .OnComplete([&] { completedAt = frame; });
  // Three frames show that completion comes on the first one, although the loop count is endless.
  Frames(3);
  EXPECT_EQ(completedAt, 1);
  EXPECT_EQ(value, 10);
}

}  // namespace
}  // namespace engine
