/*
 * Checks when a component's coroutines and delayed calls run and what stops them. A test starts
 * work on the host, steps whole frames and looks at locals that the lambdas captured by reference.
 * Waits are only observed through frames, so seconds are turned into frame counts at 60 per
 * second.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/SteppedFrames.h"

namespace engine {
namespace {

struct Host : Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  // One test sets the time scale to zero, which would otherwise carry over into tests that run
  // later.
  void TearDown() override { Time::Reset(); }
  void Frames(int count) { testing::StepObjectFrames(scene, count); }
  Scene scene;
  // Members initialise in declaration order: the object needs the scene, and the host needs the
  // object.
  SceneObject& object = scene.CreateObject("host");
  Host& host = object.AddComponent<Host>();
};

TEST_F(SchedulerTest, WaitSecondsResumesOnTheFrameTheTimeIsReached) {
  long resumedFrame = -1;
  auto routine = [&]() -> Routine {
    co_await WaitSeconds(0.2);
    resumedFrame = Time::FrameCount();
  };
  host.StartRoutine(routine());
  // At 1/60 s a frame, 11 frames reach 0.183 s and the twelfth reaches 0.2 s.
  Frames(11);
  EXPECT_EQ(resumedFrame, -1);
  Frames(1);
  EXPECT_EQ(resumedFrame, 12);
}

TEST_F(SchedulerTest, ScaledWaitsHoldAtTimeScaleZeroAndUnscaledOnesDoNot) {
  bool scaledDone = false;
  bool unscaledDone = false;
  auto scaled = [&]() -> Routine {
    co_await WaitSeconds(0.1);
    scaledDone = true;
  };
  auto unscaled = [&]() -> Routine {
    co_await WaitUnscaledSeconds(0.1);
    unscaledDone = true;
  };
  Time::SetTimeScale(0);
  host.StartRoutine(scaled());
  host.StartRoutine(unscaled());
  // Ten frames are 0.167 s of unscaled time, past the 0.1 s wait, while scaled time has not moved.
  Frames(10);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(unscaledDone);
}

TEST_F(SchedulerTest, DelayedCallsRunOnceAndCancelByName) {
  int saves = 0;
  int hides = 0;
  host.InvokeLater("Save", 0.5f, [&] { ++saves; });
  host.InvokeLater("Hide", 0.5f, [&] { ++hides; });
  EXPECT_TRUE(host.IsInvoking("Hide"));
  host.CancelInvoke("Hide");
  EXPECT_FALSE(host.IsInvoking("Hide"));
  // Twice the 0.5 s delay, so a call that repeated would be counted again.
  Frames(60);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(hides, 0);
  EXPECT_FALSE(host.IsInvoking("Save"));
}

TEST_F(SchedulerTest, DeactivationStopsRoutinesAndDestructionCancelsCalls) {
  int steps = 0;
  bool called = false;
  auto routine = [&]() -> Routine {
    while (true) {
      ++steps;
      co_await WaitSeconds(0.05);
    }
  };
  host.StartRoutine(routine());
  host.InvokeLater("Late", 1.0f, [&] { called = true; });
  object.SetActive(false);
  const int stepsWhenStopped = steps;
  // Half a second, so the one-second call is not yet due when the object is destroyed; the 90
  // frames after that carry time past it.
  Frames(30);
  EXPECT_EQ(steps, stepsWhenStopped);
  scene.Destroy(object);
  Frames(90);
  EXPECT_FALSE(called);
}

TEST_F(SchedulerTest, ARoutineMayStopItselfWhileRunning) {
  int after = 0;
  auto routine = [&]() -> Routine {
    co_await NextFrame();
    // Control returns into this still running body, so its coroutine frame has to survive until
    // the next co_await suspends it. After that it must not be resumed.
    host.StopAllRoutines();
    co_await NextFrame();
    ++after;
  };
  host.StartRoutine(routine());
  Frames(5);
  EXPECT_EQ(after, 0);
}

TEST_F(SchedulerTest, WaitUntilResumesWhenTheConditionHolds) {
  bool open = false;
  bool passed = false;
  auto routine = [&]() -> Routine {
    co_await WaitUntil([&] { return open; });
    passed = true;
  };
  host.StartRoutine(routine());
  Frames(3);
  EXPECT_FALSE(passed);
  open = true;
  Frames(1);
  EXPECT_TRUE(passed);
}

}  // namespace
}  // namespace engine
