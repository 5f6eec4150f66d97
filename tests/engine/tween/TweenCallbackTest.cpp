/*
 * Checks what callbacks may do to the engine while it is advancing: kill, complete or replace
 * their own tween, start new ones, and kill others. Count supplies the tweens, each driving a
 * plain float to 1, and the tests read the floats and counters after a set number of frames. Many
 * expectations depend on creation order, since tweens advance in the order they were made.
 */
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenCallbacks : public TweenFixture {
 protected:
  // The tween holds a reference to the float, so the float must outlive the frames that advance
  // it. With no target, these tweens are reached by handle, by id or by KillAll. At 0.2 s a value
  // grows by 1/12 per frame.
  TweenHandle Count(float& value, float duration) {
    return engine
        .To<float>(
            nullptr, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration)
        .SetEasing(Ease::LINEAR);
  }
};

TEST_F(TweenCallbacks, AnUpdateMayKillItsOwnTween) {
  float value = 0;
  int updates = 0;
  bool completed = false;
  TweenHandle handle = Count(value, 0.2f);
  handle
      .OnUpdate([&] {
        // The value is written before the callback runs, so the third update leaves 3/12 = 0.25
        // behind.
        if (++updates == 3) handle.Kill();
      })
      .OnComplete([&] { completed = true; });
  Frames(20);
  EXPECT_EQ(updates, 3);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenCallbacks, AnUpdateMayCompleteItsOwnTween) {
  float value = 0;
  int completions = 0;
  TweenHandle handle = Count(value, 0.2f);
  // Completion from inside the update must not be followed by the normal one: 20 frames run past
  // the natural end at frame 12, and the count still has to be 1.
  handle.OnUpdate([&] { handle.Kill(true); }).OnComplete([&] { ++completions; });
  Frames(20);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenCallbacks, AnUpdateMayReplaceItself) {
  float value = 0;
  std::vector<std::string> calls;
  TweenHandle handle = Count(value, 0.2f);
  handle.OnUpdate([&] {
    calls.push_back("first");
    // This overwrites the callback that is being executed; the new one takes over from the next
    // frame.
    handle.OnUpdate([&] { calls.push_back("second"); });
  });
  Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(TweenCallbacks, ATweenStartedByACallbackFirstAdvancesOnTheNextFrame) {
  float first = 0;
  float second = 0;
  int secondStartedAt = 0;
  int secondCompletedAt = 0;
  // The first tween ends on frame 12. The second is made during that frame, starts on 13 and needs
  // 12 frames, 13 to 24.
  Count(first, 0.2f).OnComplete([&] {
    Count(second, 0.2f).OnStart([&] { secondStartedAt = frame; }).OnComplete([&] {
      secondCompletedAt = frame;
    });
  });
  Frames(12);
  EXPECT_EQ(secondStartedAt, 0);
  EXPECT_EQ(second, 0);
  Frames(20);
  EXPECT_EQ(secondStartedAt, 13);
  EXPECT_EQ(secondCompletedAt, 24);
}

TEST_F(TweenCallbacks, KillAllInsideACompletionStopsEveryOtherTweenWhereItIs) {
  float shortOne = 0;
  float longA = 0;
  float longB = 0;
  float bornBefore = 0;
  float bornAfter = 0;
  int otherCallbacks = 0;
  Count(shortOne, 0.1f).OnComplete([&] {
    Count(bornBefore, 0.1f).OnStart([&] { ++otherCallbacks; });
    // The kill covers what exists at this moment: bornBefore is stopped before it starts, while
    // bornAfter, made one line later, runs to its end.
    engine.KillAll();
    Count(bornAfter, 0.1f);
  });
  Count(longA, 0.2f).OnComplete([&] { ++otherCallbacks; });
  Count(longB, 0.2f).OnUpdate([&] { ++otherCallbacks; });
  Frames(5);
  // Five by now, one per update of longB; the short tween ends on frame 6.
  const int callbacksBefore = otherCallbacks;
  Frames(1);
  EXPECT_EQ(otherCallbacks, callbacksBefore);
  // Both come after the short one, so the kill takes them before their turn in that frame.
  EXPECT_NEAR(longA, 5.0f / 12, 1e-5f);
  EXPECT_NEAR(longB, 5.0f / 12, 1e-5f);
  Frames(30);
  EXPECT_EQ(otherCallbacks, callbacksBefore);
  EXPECT_EQ(bornBefore, 0);
  EXPECT_EQ(bornAfter, 1.0f);
}

// The completions nest: a completes b, whose own callback calls KillAll(true) again while a and b
// are still completing. Neither may complete twice, so the total is 3.
TEST_F(TweenCallbacks, KillAllWithCompletionInsideACompletionCompletesTheRestOnce) {
  float a = 0;
  float b = 0;
  float c = 0;
  int completions = 0;
  Count(a, 0.1f).OnComplete([&] {
    ++completions;
    engine.KillAll(true);
  });
  Count(b, 0.2f).OnComplete([&] {
    ++completions;
    engine.KillAll(true);
  });
  Count(c, 0.2f).OnComplete([&] { ++completions; });
  Frames(30);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenCallbacks, ACallbackMayKillTweensOnEitherSideOfItsOwn) {
  float earlier = 0;
  float own = 0;
  float later = 0;
  TweenHandle earlierHandle = Count(earlier, 0.2f);
  TweenHandle ownHandle = Count(own, 0.2f);
  TweenHandle laterHandle = Count(later, 0.2f);
  // This runs on each of the 10 frames, so from the second on it kills through handles of tweens
  // that are already gone, which must not disturb its own.
  ownHandle.OnUpdate([&] {
    earlierHandle.Kill();
    laterHandle.Kill();
  });
  Frames(10);
  EXPECT_NEAR(earlier, 1.0f / 12, 1e-5f);  // advanced once before the kill in the same frame
  EXPECT_EQ(later, 0);                     // never advanced
  EXPECT_NEAR(own, 10.0f / 12, 1e-5f);
}

// What a callback holds is released when its tween is recycled, after the frame's advance, and the release
// may reach the engine.
struct KillsOnRelease {
  TweenEngine& engine;
  float& spawned;
  ~KillsOnRelease() {
    engine.KillById(9);
    // A local reference lets the lambdas bind to the float itself. Naming the member in them would
    // capture this, which is gone once the destructor returns.
    float& value = spawned;
    engine.To<float>(
        nullptr, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.05f);
  }
};

TEST_F(TweenCallbacks, ReleasingWhatACallbackHeldMayCallTheEngine) {
  float first = 0;
  float second = 0;
  float spawned = 0;
  auto held = std::make_shared<KillsOnRelease>(KillsOnRelease{engine, spawned});
  std::weak_ptr<KillsOnRelease> watch = held;
  // Moving the pointer in leaves the test with just the weak one, so the object dies with the
  // callback.
  Count(first, 0.1f).OnUpdate([held = std::move(held)] {});
  Count(second, 1.0f).AssignId(9);
  Frames(6);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(engine.ActiveCount(), 1);  // the spawned one; the one with id 9 was killed
  Frames(3);
  EXPECT_EQ(spawned, 1.0f);
  EXPECT_LT(second, 1.0f);
}

}  // namespace
}  // namespace engine
