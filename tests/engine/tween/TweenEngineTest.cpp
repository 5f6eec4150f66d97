/*
 * Checks how the current engine is installed and removed, and how the capacity set for tweens and
 * chains behaves when it is exceeded or reused.
 */
#include <stdexcept>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

// A plain TEST, because TweenFixture would install an engine of its own before the first check.
TEST(TweenEngineInstall, CurrentIsTheInstalledEngineAndGoesWithIt) {
  EXPECT_FALSE(TweenEngine::HasCurrent());
  EXPECT_THROW(Tweens(), std::logic_error);
  {
    TweenEngine engine;
    TweenEngine::SetCurrent(&engine);
    EXPECT_EQ(&Tweens(), &engine);
  }
  EXPECT_FALSE(TweenEngine::HasCurrent());
}

class TweenCapacity : public TweenFixture {};

TEST_F(TweenCapacity, MoreTweensThanTheCapacityStillRunAndSaySoOnce) {
  engine.SetCapacity(2, 1);
  float values[4] = {};
  // The loop variable must be a reference: the lambdas keep it and write to the array element
  // after the loop has ended.
  for (float& value : values) {
    engine.To<float>(
        nullptr, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f);
  }
  EXPECT_EQ(engine.ActiveCount(), 4);
  EXPECT_EQ(Log::Captured().size(), 1u);
  EXPECT_TRUE(Log::Contains("More than 2 single tweens"));
  Frames(6);
  for (float value : values) EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenCapacity, TweensWithinTheCapacityAreRecycledWithoutComplaint) {
  engine.SetCapacity(2, 1);
  float value = 0;
  // Three frames finish both tweens of 0.05 s. Ten are made in all, so the limit of 2 holds only
  // if finished ones give their places back, and the empty chain must do so too.
  for (int round = 0; round < 5; ++round) {
    engine.To<float>(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.05f);
    engine.To<float>(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.05f);
    engine.Chain();
    Frames(3);
  }
  EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace engine
