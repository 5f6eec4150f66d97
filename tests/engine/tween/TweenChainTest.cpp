/*
 * Checks how a chain places tweens in time and what happens to them when it is killed. Move and
 * Chain write their start and end, with the frame number, into one list, so a test compares a
 * whole timeline at once. Tweens are placed with Append, Join and Insert before the chain starts;
 * after that it refuses newcomers. Durations are multiples of 1/60 s, so expected frames follow
 * directly: 0.2 s is 12 frames.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenChainTest : public TweenFixture {
 protected:
  TweenHandle Move(const glm::vec3& end, float duration, const std::string& name) {
    // The callbacks copy the name because they run long after this call has returned.
    return engine.Move(card, end, duration)
        .SetEasing(Ease::LINEAR)
        .OnStart([this, name] { calls.push_back(name + " starts " + std::to_string(frame)); })
        .OnComplete([this, name] { calls.push_back(name + " ends " + std::to_string(frame)); });
  }
  ChainHandle Chain() {
    return engine.Chain()
        .OnStart([this] { calls.push_back("chain starts " + std::to_string(frame)); })
        .OnComplete([this] { calls.push_back("chain ends " + std::to_string(frame)); });
  }
  Transform& card = MakeTransform("card");
  std::vector<std::string> calls;
};

TEST_F(TweenChainTest, AppendedTweensRunInTurnEachFromWhereTheLastEnded) {
  Chain().Append(Move({10, 0, 0}, 0.2f, "right")).Append(Move({10, 10, 0}, 0.2f, "up"));
  Frames(6);
  EXPECT_NEAR(card.Position().x, 5, 1e-4f);
  EXPECT_EQ(card.Position().y, 0);
  Frames(12);
  EXPECT_NEAR(card.Position().x, 10, 1e-4f);
  // Frame 18 is half way through the second move. It reads its start when it begins, so x stays at
  // 10; a start read at creation would give x = 5 here.
  EXPECT_NEAR(card.Position().y, 5, 1e-4f);
  Frames(12);
  EXPECT_EQ(card.Position(), glm::vec3(10, 10, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"chain starts 1", "right starts 1", "right ends 12",
                                             "up starts 12", "up ends 24", "chain ends 24"}));
  EXPECT_EQ(engine.ActiveChainCount(), 0);
}

TEST_F(TweenChainTest, JoinedAndInsertedTweensFindTheirPlaces) {
  Transform& glow = MakeTransform("glow");
  int glowStartedAt = 0;
  // The first scale and the rise both begin at 0. The shrink follows the longer of them, at 0.6 s
  // or frame 36, and ends at 0.8 s or frame 48. The glow is placed at 0.1 s from the chain's start
  // whatever comes before it.
  Chain()
      .Append(engine.ScaleLocal(card, {2, 2, 2}, 0.3f))
      .Join(Move({0, 5, 0}, 0.6f, "rise"))
      .Append(engine.ScaleLocal(card, {0, 0, 0}, 0.2f).OnStart([&] { glowStartedAt = -frame; }))
      .Insert(0.1f, engine.ScaleLocal(glow, {3, 3, 3}, 0.1f).OnStart([&] { glowStartedAt = frame; }));
  Frames(60);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"chain starts 1", "rise starts 1", "rise ends 36", "chain ends 48"}));
  EXPECT_EQ(glowStartedAt, -36);  // the shrink, appended after the longer joined rise, started last
  EXPECT_EQ(card.LocalScale(), glm::vec3(0));
  EXPECT_EQ(glow.LocalScale(), glm::vec3(3));
}

TEST_F(TweenChainTest, AnInsertedTweenStartsAtItsTime) {
  // The chain itself starts on frame 1 and waits for its tween: 0.1 s is reached on frame 6, and
  // 12 more frames end it on 18.
  Chain().Insert(0.1f, Move({10, 0, 0}, 0.2f, "late"));
  Frames(30);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"chain starts 1", "late starts 6", "late ends 18", "chain ends 18"}));
}

TEST_F(TweenChainTest, TheChainsDelayComesBeforeEverything) {
  // Unlike a late insert, a delay holds back the chain's own start too, which moves from frame 1
  // to 6.
  Chain().SetDelay(0.1f).Append(Move({10, 0, 0}, 0.2f, "move"));
  Frames(30);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"chain starts 6", "move starts 6", "move ends 18", "chain ends 18"}));
}

TEST_F(TweenChainTest, KilledWithCompletionItCompletesItsTweensInTheirOrder) {
  Chain().Append(Move({10, 0, 0}, 0.2f, "right")).Append(Move({10, 10, 0}, 0.2f, "up"));
  Frames(3);
  // Order matters: the second move has not started, so it must start and finish after the first
  // for the card to end at (10, 10, 0). All of it happens between frames, hence the number 3
  // throughout.
  engine.KillAll(true);
  EXPECT_EQ(card.Position(), glm::vec3(10, 10, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"chain starts 1", "right starts 1", "right ends 3",
                                             "up starts 3", "up ends 3", "chain ends 3"}));
  EXPECT_FALSE(engine.IsTweening(&card));
}

TEST_F(TweenChainTest, KilledWithoutCompletionItStopsItsTweensSilently) {
  ChainHandle chain =
      Chain().AssignId(4).Append(Move({10, 0, 0}, 0.2f, "right")).Append(Move({10, 10, 0}, 0.2f, "up"));
  Frames(3);
  // The id belongs to the chain, not to its tweens, yet they stop with it. Three of 12 frames
  // leave x at 2.5.
  engine.KillById(4);
  Frames(30);
  EXPECT_FALSE(chain.IsActive());
  EXPECT_FALSE(engine.IsTweening(&card));
  EXPECT_NEAR(card.Position().x, 2.5f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"chain starts 1", "right starts 1"}));
}

TEST_F(TweenChainTest, ATweenKilledByTargetLeavesAGapAndTheRestPlayOn) {
  Transform& other = MakeTransform("other");
  bool otherStarted = false;
  Chain().Append(Move({10, 0, 0}, 0.2f, "right")).Append(engine.Move(other, {1, 0, 0}, 0.2f).OnStart([&] {
    otherStarted = true;
  }));
  Frames(3);
  engine.Kill(&card);
  // The killed tween keeps its 12 frames in the timeline, so the next one starts on frame 12 as
  // planned and not at once.
  FramesUntil(11);
  EXPECT_FALSE(otherStarted);
  Frames(1);
  EXPECT_TRUE(otherStarted);
  Frames(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"chain starts 1", "right starts 1", "chain ends 24"}));
}

TEST_F(TweenChainTest, NothingJoinsAChainOnceItHasStarted) {
  ChainHandle chain = Chain().Append(Move({10, 0, 0}, 0.2f, "first"));
  Frames(1);
  chain.Append(Move({0, 0, 0}, 0.2f, "late"));
  EXPECT_TRUE(Log::Contains("cannot join a chain that has started"));
  Frames(30);
  // The refused tween played on its own, from frame 2.
  EXPECT_EQ(calls, (std::vector<std::string>{"chain starts 1", "first starts 1", "late starts 2",
                                             "first ends 12", "chain ends 12", "late ends 13"}));
}

TEST_F(TweenChainTest, ATweenAlreadyRunningCannotJoin) {
  TweenHandle running = Move({10, 0, 0}, 0.2f, "running");
  Frames(1);
  // The handle is from a tween that advanced one frame, so the chain turns it down and logs why.
  Chain().Append(running);
  EXPECT_TRUE(Log::Contains("Only a tween that has not started"));
}

}  // namespace
}  // namespace engine
