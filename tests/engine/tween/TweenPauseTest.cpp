/*
 * Checks when a target counts as tweening and that a pause holds a tween without protecting it
 * from its target's destruction. The tests step through delay, run, pause and resume by frame
 * counts, asking the engine and the handle at each stage.
 */
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenPause : public TweenFixture {};

TEST_F(TweenPause, ATargetIsTweeningThroughItsDelayAndWhilePaused) {
  Transform& card = MakeTransform("card");
  bool tweeningInCompletion = true;
  TweenHandle handle =
      engine.Move(card, {10, 0, 0}, 0.2f).SetDelay(0.1f).SetEasing(Ease::LINEAR).OnComplete([&] {
        // By the time the completion callback runs, the engine must already have let go of the
        // target.
        tweeningInCompletion = engine.IsTweening(&card);
      });
  EXPECT_TRUE(engine.IsTweening(&card));
  Frames(3);
  EXPECT_TRUE(engine.IsTweening(&card));
  // Three frames finish the six of delay and three run: 10 x 3/12 = 2.5.
  Frames(6);
  handle.Pause();
  const glm::vec3 pausedAt = card.Position();
  Frames(30);
  EXPECT_TRUE(engine.IsTweening(&card));
  EXPECT_TRUE(handle.IsPaused());
  EXPECT_EQ(card.Position(), pausedAt);
  EXPECT_NEAR(pausedAt.x, 2.5f, 1e-4f);
  handle.Resume();
  // Nine of the twelve frames remain after the pause, so eight leave it active and the ninth
  // completes it.
  Frames(8);
  EXPECT_TRUE(engine.IsTweening(&card));
  Frames(1);
  EXPECT_FALSE(engine.IsTweening(&card));
  EXPECT_FALSE(tweeningInCompletion);
  EXPECT_EQ(card.Position(), glm::vec3(10, 0, 0));
}

TEST_F(TweenPause, APausedTweenStillDiesWithItsTarget) {
  SceneObject& card = scene.CreateObject("card");
  bool completed = false;
  TweenHandle handle =
      engine.Move(card.GetTransform(), {10, 0, 0}, 0.2f).OnComplete([&] { completed = true; });
  handle.Pause();
  scene.Destroy(card);
  scene.EndOfFrame();
  Frames(2);
  EXPECT_FALSE(handle.IsActive());
  // Resuming through the handle must not revive a tween that ended while paused.
  handle.Resume();
  Frames(20);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace engine
