/*
 * Checks that a tween can be stopped by target, by id, by handle or all at once, with and without
 * completion. The parameterised suite runs one scenario through every way, with KillThe choosing
 * the call. The selection tests then check which tweens a kill reaches and what it does to one
 * still waiting out its delay. Without completion the target stays where it is and no completion
 * callback runs; with it, the target jumps to the end value and the callback runs once.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

enum class KillWay { BY_TARGET, BY_ID, ALL, BY_HANDLE };

struct KillCase {
  KillWay way;
  bool complete;
  // The move goes from 0 to 10 in 12 frames and is killed after 6, so x is 5 when stopped and 10
  // when completed.
  float expectedX;
  int expectedCompletions;
};

class TweenKill : public TweenFixture, public ::testing::WithParamInterface<KillCase> {
 protected:
  // The three arguments must name the same tween, since the case decides which one is used.
  void KillThe(Transform& target, TweenHandle& handle, int id) {
    switch (GetParam().way) {
      case KillWay::BY_TARGET:
        engine.Kill(&target, GetParam().complete);
        break;
      case KillWay::BY_ID:
        engine.KillById(id, GetParam().complete);
        break;
      case KillWay::ALL:
        engine.KillAll(GetParam().complete);
        break;
      case KillWay::BY_HANDLE:
        handle.Kill(GetParam().complete);
        break;
    }
  }
};

TEST_P(TweenKill, StopsWhereItIsOrJumpsToTheEnd) {
  Transform& target = MakeTransform();
  int completions = 0;
  TweenHandle handle =
      engine.Move(target, {10, 0, 0}, 0.2f).SetEasing(Ease::LINEAR).AssignId(7).OnComplete([&] {
        ++completions;
      });
  // Half of the run, so that stopping in place and jumping to the end give different positions.
  Frames(6);
  KillThe(target, handle, 7);
  EXPECT_NEAR(target.Position().x, GetParam().expectedX, 1e-4f);
  EXPECT_EQ(completions, GetParam().expectedCompletions);
  EXPECT_FALSE(engine.IsTweening(&target));
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(engine.ActiveCount(), 0);

  // Nothing of the killed tween touches the target any more.
  target.SetPosition({3, 0, 0});
  // More than the 6 frames the tween had left, so a leftover write or a second completion would
  // show.
  Frames(20);
  EXPECT_EQ(target.Position(), glm::vec3(3, 0, 0));
  EXPECT_EQ(completions, GetParam().expectedCompletions);
}

// Four ways, each with both flags; the expected numbers depend on the flag alone.
INSTANTIATE_TEST_SUITE_P(
    Ways, TweenKill,
    ::testing::Values(KillCase{KillWay::BY_TARGET, false, 5, 0}, KillCase{KillWay::BY_TARGET, true, 10, 1},
                      KillCase{KillWay::BY_ID, false, 5, 0}, KillCase{KillWay::BY_ID, true, 10, 1},
                      KillCase{KillWay::ALL, false, 5, 0}, KillCase{KillWay::ALL, true, 10, 1},
                      KillCase{KillWay::BY_HANDLE, false, 5, 0}, KillCase{KillWay::BY_HANDLE, true, 10, 1}));

class TweenKillSelection : public TweenFixture {};

TEST_F(TweenKillSelection, ByTargetTakesEveryTweenOfThatTargetAndNoOther) {
  Transform& card = MakeTransform("card");
  Transform& other = MakeTransform("other");
  engine.Move(card, {10, 0, 0}, 0.2f);
  engine.ScaleLocal(card, {2, 2, 2}, 0.2f);
  engine.Move(other, {10, 0, 0}, 0.2f);
  Frames(2);
  // The move and the scale of the card both go, although they animate different properties; the
  // one left belongs to the other object.
  engine.Kill(&card);
  EXPECT_FALSE(engine.IsTweening(&card));
  EXPECT_TRUE(engine.IsTweening(&other));
  EXPECT_EQ(engine.ActiveCount(), 1);
}

TEST_F(TweenKillSelection, ByIdTakesEveryTweenWithThatId) {
  Transform& a = MakeTransform("a");
  Transform& b = MakeTransform("b");
  Transform& c = MakeTransform("c");
  engine.Move(a, {1, 0, 0}, 0.2f).AssignId(2);
  engine.Move(b, {1, 0, 0}, 0.2f).AssignId(2);
  engine.Move(c, {1, 0, 0}, 0.2f).AssignId(3);
  // No frame has run yet, so tweens that have not started must be found by id as well.
  engine.KillById(2);
  EXPECT_FALSE(engine.IsTweening(&a));
  EXPECT_FALSE(engine.IsTweening(&b));
  EXPECT_TRUE(engine.IsTweening(&c));
}

TEST_F(TweenKillSelection, CompletingDuringTheDelayStartsFirstThenEnds) {
  Transform& target = MakeTransform();
  std::vector<std::string> calls;
  engine.Move(target, {10, 0, 0}, 0.2f)
      .SetDelay(1.0f)
      .OnStart([&] { calls.push_back("start at " + std::to_string(target.Position().x)); })
      .OnComplete([&] { calls.push_back("complete at " + std::to_string(target.Position().x)); });
  Frames(3);
  target.SetPosition({2, 0, 0});
  // Three frames into a delay of 60, the tween has not read its start. Completing it must run the
  // start callback first, with the target still at 2, and then write 10 before the completion
  // callback.
  engine.Kill(&target, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"start at 2.000000", "complete at 10.000000"}));
}

TEST_F(TweenKillSelection, KillingWithoutCompletionDuringTheDelayRunsNothing) {
  Transform& target = MakeTransform();
  bool called = false;
  engine.Move(target, {10, 0, 0}, 0.2f).SetDelay(1.0f).OnStart([&] { called = true; }).OnComplete([&] {
    called = true;
  });
  Frames(3);
  engine.Kill(&target);
  // Delay and run together take 72 frames, so 120 would reveal a tween that was still alive.
  Frames(120);
  EXPECT_FALSE(called);
  EXPECT_EQ(target.Position(), glm::vec3(0));
}

}  // namespace
}  // namespace engine
