/*
 * Checks what becomes of a tween when something it relies on goes away: its target, its lifetime
 * token, its handle or the engine itself. Typically a test starts a tween, steps frames to a known
 * point, takes that thing away and steps on to see what still runs. Counters captured by reference
 * in the callbacks show whether the tween wrote, read or completed afterwards.
 */
#include <memory>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenLifetime : public TweenFixture {};

TEST_F(TweenLifetime, ADestroyedTargetIsKilledWithoutCompleting) {
  SceneObject& card = scene.CreateObject("card");
  Transform* transform = &card.GetTransform();
  int updates = 0;
  bool completed = false;
  engine.Move(*transform, {10, 0, 0}, 0.2f).OnUpdate([&] { ++updates; }).OnComplete([&] {
    completed = true;
  });
  // Three of the twelve frames in 0.2 s, so the tween is under way but far from done.
  Frames(3);
  scene.Destroy(card);
  scene.EndOfFrame();
  EXPECT_FALSE(engine.IsTweening(transform));
  EXPECT_EQ(engine.ActiveCount(), 0);
  // Killing with completion would write to the freed transform: it must not.
  engine.Kill(transform, true);
  Frames(20);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
}

TEST_F(TweenLifetime, AnExpiredTokenStopsAFreeValueTweenWithoutTouchingIt) {
  auto owner = std::make_shared<float>(0.0f);
  float* value = owner.get();
  int writes = 0;
  bool completed = false;
  engine
      .To<float>(
          value, [value] { return *value; },
          [value, &writes](float v) {
            *value = v;
            ++writes;
          },
          1.0f, 0.2f, owner)
      .OnComplete([&] { completed = true; });
  Frames(2);
  // The setter still holds the raw pointer, which dangles from here on; a third write would touch
  // freed memory.
  owner.reset();
  Frames(20);
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(completed);
}

TEST_F(TweenLifetime, ATokenAlreadyExpiredAtCreationNeverReadsTheTarget) {
  // The temporary shared_ptr dies at the end of this statement, leaving the token expired before
  // the tween exists.
  std::weak_ptr<const void> expired = std::make_shared<int>(0);
  int reads = 0;
  engine.To<float>(
      nullptr,
      [&] {
        ++reads;
        return 0.0f;
      },
      [](float) {}, 1.0f, 0.2f, expired);
  EXPECT_FALSE(engine.IsTweening(nullptr));
  Frames(20);
  EXPECT_EQ(reads, 0);
}

TEST_F(TweenLifetime, AStaleHandleDoesNothingToTheTweenThatReusedItsPlace) {
  Transform& first = MakeTransform("first");
  Transform& second = MakeTransform("second");
  TweenHandle stale = engine.Move(first, {1, 0, 0}, 0.05f);
  // 0.05 s is three frames, so the first tween has completed and its handle is stale.
  Frames(3);
  TweenHandle fresh = engine.Move(second, {1, 0, 0}, 0.2f).SetEasing(Ease::LINEAR);
  stale.SetDelay(5.0f).Pause();
  stale.Kill(true);
  EXPECT_FALSE(stale.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(fresh.IsPaused());
  // Six of twelve linear frames give 0.5; a delay or pause leaking through the stale handle would
  // leave x at 0.
  Frames(6);
  EXPECT_NEAR(second.Position().x, 0.5f, 1e-5f);
}

TEST_F(TweenLifetime, ADefaultHandleRefersToNothing) {
  TweenHandle none;
  none.SetDelay(1).OnComplete([] {}).Kill(true);
  EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenLifetime, AnEngineReleasesWhatItsCallbacksHoldWhenItGoes) {
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  {
    TweenEngine own;
    float value = 0;
    own.To<float>(
           nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
        .OnComplete([held = std::move(held)] {});
    // One frame of a 10 s tween: it is still running, and still owns `held`, when the engine is
    // destroyed.
    own.Advance(FRAME, FRAME);
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
