/*
 * Checks on which frame a tween starts, updates and completes, and where its target stands in
 * between. Callbacks copy the fixture's frame counter, so a test can compare the exact frame of an
 * event after stepping past it. Parameter tables cover durations and delays, including sums of
 * steps that suffer from rounding. The remaining tests cover the moment the start value is read,
 * callback order, the default ease, time scale and negative times.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

struct CompletionCase {
  float duration;
  float delay;
  // The first whole frame at or after delay plus duration, at 60 frames a second. For example 0.06
  // s is 3.6 frames and gives 4, and 0.4 + 0.02 s is 25.2 frames and gives 26. A tween of no
  // duration and no delay still needs one advance, so it gives 1.
  int completionFrame;
};

class TweenCompletion : public TweenFixture, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TweenCompletion, CompletesOnTheFrameItsTimeIsReached) {
  Transform& target = MakeTransform();
  int completedAt = 0;
  int completions = 0;
  engine.Move(target, {3, 4, 5}, GetParam().duration).SetDelay(GetParam().delay).OnComplete([&] {
    completedAt = frame;
    ++completions;
  });
  // The 30 frames beyond the expected one would reveal a late or repeated completion.
  Frames(GetParam().completionFrame + 30);
  EXPECT_EQ(completedAt, GetParam().completionFrame);
  EXPECT_EQ(completions, 1);
  // Compared exactly: the last write must be the end value itself, not an interpolation close to
  // it.
  EXPECT_EQ(target.Position(), glm::vec3(3, 4, 5));
  EXPECT_FALSE(engine.IsTweening(&target));
}

// Durations the game uses, a single frame, none at all, and delays of whole and partial frames: the time
// is reached on the first frame at which delay plus duration have elapsed.
INSTANTIATE_TEST_SUITE_P(Durations, TweenCompletion,
                         ::testing::Values(CompletionCase{0.2f, 0, 12}, CompletionCase{0.06f, 0, 4},
                                           CompletionCase{0.1f, 0, 6}, CompletionCase{0.3f, 0, 18},
                                           CompletionCase{0.4f, 0, 24}, CompletionCase{0.7f, 0, 42},
                                           CompletionCase{0.8f, 0, 48}, CompletionCase{1.2f, 0, 72},
                                           CompletionCase{1.0f / 60.0f, 0, 1}, CompletionCase{0, 0, 1},
                                           CompletionCase{0.2f, 0.1f, 18}, CompletionCase{0.4f, 0.02f, 26},
                                           CompletionCase{0.4f, 1.02f, 86}, CompletionCase{0, 0.5f, 30}));

struct StepCase {
  float step;
  int steps;
  float duration;
};

class TweenSteps : public TweenFixture, public ::testing::WithParamInterface<StepCase> {};

// Three steps of 0.1f add up to a little less than 0.3f: the tween must still end on the third.
TEST_P(TweenSteps, StepsThatAddUpToTheDurationCompleteItOnTheLastOne) {
  int completedAtStep = 0;
  float value = 0;
  engine
      .To<float>(
          nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, GetParam().duration)
      .OnComplete([&] { completedAtStep = frame; });
  // Uses the fixture's `frame` as the step counter because the completion callback reads it. The
  // one step beyond the expected count lets a late completion be recorded as `steps + 1` and fail
  // the comparison, instead of leaving 0.
  for (frame = 1; frame <= GetParam().steps + 1; ++frame) engine.Advance(GetParam().step, GetParam().step);
  EXPECT_EQ(completedAtStep, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(RoundedSums, TweenSteps,
                         ::testing::Values(StepCase{0.1f, 3, 0.3f}, StepCase{0.1f, 6, 0.6f},
                                           StepCase{0.05f, 6, 0.3f}));

class TweenTiming : public TweenFixture {};

TEST_F(TweenTiming, StartsAfterTheDelayFromWhereTheTargetIsThen) {
  Transform& target = MakeTransform();
  int startedAt = 0;
  // A value the target never holds, so the later check cannot pass unless OnStart ran.
  glm::vec3 positionAtStart{-1};
  engine.Move(target, {10, 0, 0}, 0.2f).SetDelay(0.1f).SetEasing(Ease::LINEAR).OnStart([&] {
    startedAt = frame;
    positionAtStart = target.Position();
  });
  Frames(3);
  // Moved halfway through the six frames of delay, so a start value read at creation would be out
  // of date.
  target.SetPosition({4, 0, 0});
  Frames(2);
  EXPECT_EQ(startedAt, 0);
  EXPECT_EQ(target.Position(), glm::vec3(4, 0, 0));
  Frames(1);
  EXPECT_EQ(startedAt, 6);
  EXPECT_EQ(positionAtStart, glm::vec3(4, 0, 0));
  FramesUntil(12);
  // Frame 12 is six of twelve frames into the run: 4 + (10 - 4) x 0.5 = 7.
  EXPECT_NEAR(target.Position().x, 7.0f, 1e-4f);
  FramesUntil(18);
  EXPECT_EQ(target.Position(), glm::vec3(10, 0, 0));
}

TEST_F(TweenTiming, WithoutDelayReadsItsStartAtTheFirstAdvanceNotAtCreation) {
  Transform& target = MakeTransform();
  engine.Move(target, {10, 0, 0}, 0.2f).SetEasing(Ease::LINEAR);
  target.SetPosition({6, 0, 0});
  Frames(6);
  // Half of the way from 6 to 10 is 8; a start read at creation would have given 5.
  EXPECT_NEAR(target.Position().x, 8.0f, 1e-4f);
}

TEST_F(TweenTiming, CallbacksRunInOrderAndStartOnlyOnceAcrossLoops) {
  float value = 0;
  std::vector<std::string> calls;
  engine
      .To<float>(
          nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.05f)
      .SetLooping(2)
      .OnStart([&] { calls.push_back("start " + std::to_string(frame)); })
      .OnUpdate([&] { calls.push_back("update " + std::to_string(frame)); })
      .OnComplete([&] { calls.push_back("complete " + std::to_string(frame)); });
  Frames(10);
  // Two loops of three frames each. The first frame calls start before update, the last calls
  // update before complete, and the turn between loops at frame 3 brings no extra call.
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "update 1", "update 2", "update 3", "update 4",
                                             "update 5", "update 6", "complete 6"}));
}

TEST_F(TweenTiming, FollowsOutQuadUnlessGivenAnotherEase) {
  Transform& target = MakeTransform();
  engine.Move(target, {8, 0, 0}, 0.2f);
  Frames(6);
  EXPECT_NEAR(target.Position().x, 6.0f, 1e-4f);  // 8 x (1 - 0.5^2)
}

TEST_F(TweenTiming, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
  Transform& scaled = MakeTransform("scaled");
  Transform& delayed = MakeTransform("delayed");
  Transform& unscaled = MakeTransform("unscaled");
  int scaledCompletedAt = 0;
  bool delayedStarted = false;
  int unscaledCompletedAt = 0;
  engine.Move(scaled, {10, 0, 0}, 0.2f).OnComplete([&] { scaledCompletedAt = frame; });
  engine.Move(delayed, {10, 0, 0}, 0.2f).SetDelay(0.1f).OnStart([&] { delayedStarted = true; });
  engine.Move(unscaled, {10, 0, 0}, 0.2f).UseUnscaledTime().OnComplete([&] { unscaledCompletedAt = frame; });
  // A scale of 0 stops scaled time while unscaled time runs on, so delays are held as well as
  // motion.
  Frames(30, 0.0f);
  EXPECT_EQ(scaled.Position(), glm::vec3(0));
  EXPECT_FALSE(delayedStarted);
  EXPECT_TRUE(engine.IsTweening(&scaled));
  EXPECT_EQ(unscaledCompletedAt, 12);
  Frames(12);
  // 30 held frames plus the full 12 of the tween: nothing was counted while the scale was 0.
  EXPECT_EQ(scaledCompletedAt, 42);
  EXPECT_TRUE(delayedStarted);
}

TEST_F(TweenTiming, NegativeFrameTimesCountAsNone) {
  Transform& target = MakeTransform();
  engine.Move(target, {10, 0, 0}, 0.2f).SetEasing(Ease::LINEAR);
  Frames(6);
  // Subtracting a second would put the tween back before its start; x has to stay at 10 x 6/12 =
  // 5.
  engine.Advance(-1.0f, -1.0f);
  EXPECT_NEAR(target.Position().x, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
