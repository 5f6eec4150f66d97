/*
 * Asks a headless runtime, after various kinds of activity, when it next needs a frame: now, at a
 * later moment, or not until something happens. Tweens, routines, delayed calls, physics bodies,
 * particles, an animated sky and a component's own request each feed that answer, and the earliest
 * wins. The fixture runs one frame first, so the tests start from a scene with nothing pending.
 * Time is advanced by hand, so a wake-up can be compared with an exact number of seconds. The last
 * test covers time that passes without a drawn frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {

// Notes the frame time of every frame call.
struct DeltaWatcher : Component {
  // One entry per frame call, in order, so the last one belongs to the latest call.
  std::vector<float> deltas;
  void OnFrame() override { deltas.push_back(Time::DeltaTime()); }
};

// Offers routines with different demands: one that waits on the scaled or the unscaled clock, and
// one that wants every frame.
struct Waiter : Component {
  Routine WaitThenMark(double seconds, bool unscaled) {
    if (unscaled) {
      co_await WaitUnscaledSeconds(seconds);
    } else {
      co_await WaitSeconds(seconds);
    }
    // Reached when the routine is resumed after its wait, so it shows whether a due wait has
    // actually been run.
    done = true;
  }
  // Never finishes by itself; a test has to stop it.
  Routine EveryFrame() {
    while (true) co_await NextFrame();
  }
  bool done = false;
};

// Turns the sky a little every frame, as an animated backdrop does.
struct SkyTurner : Component {
  // Shared with the camera, so a change made here reaches the sky that is drawn.
  std::shared_ptr<Material> sky;
  void OnFrame() override {
    sky->SetFloat(shader_property::ROTATION, static_cast<float>(Time::SinceStart()));
  }
};

// A headless runtime whose scene has had its first frame: nothing in it moves.
class FrameDemandTest : public ::testing::Test {
 protected:
  // A new component counts as needing a frame at once, so the first frame must be over before
  // demand can be none.
  FrameDemandTest() { runtime.AdvanceFrames(1); }
  // The time scale is global and outlives the runtime. Resetting it here also covers a test that
  // ends early while the scale is 0 or 0.5.
  ~FrameDemandTest() override { Time::SetTimeScale(1); }

  // Unscaled seconds from now to the wake-up the runtime asks for.
  double WakeIn() const { return runtime.NeedsFrame().SecondsFromNow(); }

  Runtime runtime{{}};
  // Must come after runtime, as members are initialised in the order of their declaration.
  Scene& scene = runtime.GetScene();
};

TEST_F(FrameDemandTest, AStillSceneNeedsNoFrameUntilInput) {
  EXPECT_TRUE(runtime.NeedsFrame().IsNone());
  // A new component has its first frame to come.
  scene.CreateObject("late").AddComponent<DeltaWatcher>();
  EXPECT_TRUE(runtime.NeedsFrame().IsNow());
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone());
}

TEST_F(FrameDemandTest, AMovingTweenNeedsFramesUntilItEndsButNotWhileHeld) {
  SceneObject& card = scene.CreateObject("card");
  // The delay and the move take 0.1 + 0.2 = 0.3 seconds, or 18 frames. The first 10 frames end
  // inside the move, and the 20 after the resume carry it past its end.
  TweenHandle move = runtime.Tweens().Move(card.GetTransform(), {1, 0, 0}, 0.2f).SetDelay(0.1f);
  EXPECT_TRUE(runtime.NeedsFrame().IsNow()) << "waiting out its delay";
  runtime.AdvanceFrames(10);
  EXPECT_TRUE(runtime.NeedsFrame().IsNow());

  Time::SetTimeScale(0);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone()) << "held by a time scale of 0";
  Time::SetTimeScale(1);
  move.Pause();
  EXPECT_TRUE(runtime.NeedsFrame().IsNone()) << "paused";
  move.Resume();
  runtime.AdvanceFrames(20);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().x, 1.0f);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone()) << "over";

  Time::SetTimeScale(0);
  // The scale is still 0 here, so this tween's demand can come from unscaled time alone.
  runtime.Tweens().Move(card.GetTransform(), {2, 0, 0}, 0.2f).UseUnscaledTime();
  EXPECT_TRUE(runtime.NeedsFrame().IsNow()) << "an unscaled tween runs through a pause";
}

TEST_F(FrameDemandTest, WaitsAndDelayedCallsWakeTheLoopWhenTheyFallDue) {
  auto& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
  // Gets the new component's first frame out of the way, which would otherwise make the demand
  // immediate and hide the wait.
  runtime.AdvanceFrames(1);
  waiter.StartRoutine(waiter.WaitThenMark(2.0, false));
  // No frame runs between these checks, so the clock stands still and the remaining times are
  // exact.
  EXPECT_NEAR(WakeIn(), 2.0, 1e-6);
  // The earlier of the two moments counts; cancelling the call brings back the 2 seconds of the
  // wait.
  waiter.InvokeLater("sooner", 0.5f, [] {});
  EXPECT_NEAR(WakeIn(), 0.5, 1e-6);
  waiter.CancelInvoke("sooner");
  EXPECT_NEAR(WakeIn(), 2.0, 1e-6);

  // Half speed: two scaled seconds take four real ones; an unscaled wait keeps its own time.
  Time::SetTimeScale(0.5f);
  EXPECT_NEAR(WakeIn(), 4.0, 1e-6);
  waiter.StartRoutine(waiter.WaitThenMark(3.0, true));
  // The scaled wait is now 4 real seconds away and the unscaled one 3, so 3 wins.
  EXPECT_NEAR(WakeIn(), 3.0, 1e-6);
  Time::SetTimeScale(0);
  EXPECT_NEAR(WakeIn(), 3.0, 1e-6) << "a held clock never brings the scaled wait due";
  Time::SetTimeScale(1);

  // A routine that wants the next frame outranks every later wake-up.
  waiter.StartRoutine(waiter.EveryFrame());
  EXPECT_TRUE(runtime.NeedsFrame().IsNow());
  waiter.StopAllRoutines();
  waiter.CancelInvoke("sooner");
  EXPECT_TRUE(runtime.NeedsFrame().IsNone());
}

TEST_F(FrameDemandTest, ComponentsAskForTheirOwnWakeUpsOnlyWhileEnabled) {
  // The requested moment is always a quarter of a second from the present, whenever it is asked
  // for.
  struct Ticker : Component {
    FrameDemand NeedsFrame() const override {
      return FrameDemand::AtUnscaled(Time::UnscaledSinceStart() + 0.25);
    }
  };
  auto& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
  runtime.AdvanceFrames(1);
  EXPECT_NEAR(WakeIn(), 0.25, 1e-6);
  ticker.SetEnabled(false);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone());
}

TEST_F(FrameDemandTest, BodiesNeedFramesUntilTheyFallAsleep) {
  SceneObject& floor = scene.CreateObject("floor");
  floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  SceneObject& crate = scene.CreateObject("crate");
  crate.AddComponent<BoxCollider>();
  crate.GetTransform().SetPosition({0, 3, 0});
  crate.AddComponent<Rigidbody>();
  runtime.AdvanceFrames(10);
  EXPECT_TRUE(runtime.NeedsFrame().IsNow()) << "falling";
  // Eight seconds leave time to land, settle and fall asleep; touching the floor is not enough to
  // end the demand.
  runtime.Advance(8.0);
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone()) << "asleep on the floor";
}

TEST_F(FrameDemandTest, ParticlesNeedFramesWhileEmittedOrAlive) {
  auto& emitter = scene.CreateObject("embers").AddComponent<ParticleEmitter>();
  // With both ends of the range equal, each particle lives exactly 0.5 seconds, so the 0.6
  // advanced below outlasts them all.
  emitter.SetLifetime(0.5f, 0.5f);
  runtime.AdvanceFrames(1);
  // Ends the steady emission, so the particles of the burst are the sole reason for a frame.
  emitter.Stop();
  EXPECT_TRUE(runtime.NeedsFrame().IsNone());
  emitter.Burst(3);
  EXPECT_TRUE(runtime.NeedsFrame().IsNow());
  runtime.Advance(0.6);
  EXPECT_EQ(emitter.AliveCount(), 0);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone());
  emitter.Play();
  // No particle need be alive yet: emitting is reason enough.
  EXPECT_TRUE(runtime.NeedsFrame().IsNow());
}

TEST_F(FrameDemandTest, ATurningSkyIsRedrawnAtItsOwnLowRate) {
  SceneObject& eye = scene.CreateObject("camera");
  auto& camera = eye.AddComponent<Camera>();
  camera.SetMain(true);
  auto sky = std::make_shared<Material>(ShaderKind::SKY);
  camera.SetSkyMaterial(sky);
  runtime.AdvanceFrames(2);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone()) << "a still sky";

  eye.AddComponent<SkyTurner>().sky = sky;
  runtime.AdvanceFrames(2);
  // The demand is a moment one sky interval ahead, not now, although the sky changes in every
  // frame that runs.
  EXPECT_NEAR(WakeIn(), 1.0 / SceneRenderer::ANIMATED_SKY_FRAMES_PER_SECOND, 1e-6);
  eye.Get<SkyTurner>()->SetEnabled(false);
  // One frame has to pass with an unchanged sky before the demand goes away.
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(runtime.NeedsFrame().IsNone()) << "the sky stopped turning";
}

// Idle time moves the clock and makes the frame calls, but resumes no routine. The wait of 1
// second is overdue after 1.5 seconds of idling and still has to hold until a real frame.
TEST_F(FrameDemandTest, TimePassedIdleReachesTheFrameCallsButLeavesWaitsAndTweensToTheNextFrame) {
  auto& watcher = scene.CreateObject("clock").AddComponent<DeltaWatcher>();
  auto& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
  SceneObject& card = scene.CreateObject("card");
  runtime.AdvanceFrames(1);
  waiter.StartRoutine(waiter.WaitThenMark(1.0, false));
  const double before = Time::SinceStart();

  runtime.PassIdleTime(1.5);
  EXPECT_NEAR(Time::SinceStart() - before, 1.5, 1e-9);
  ASSERT_FALSE(watcher.deltas.empty());
  EXPECT_FLOAT_EQ(watcher.deltas.back(), 1.5f) << "a match clock keeps counting while nothing is drawn";
  EXPECT_FALSE(waiter.done);

  // The frame after it runs the wait that fell due, and a tween started in it does not leap ahead.
  runtime.Tweens().Move(card.GetTransform(), {1, 0, 0}, 1.0f).SetEasing(Ease::LINEAR);
  runtime.Frame(Time::FRAME_SECONDS);
  EXPECT_TRUE(waiter.done);
  // A linear move of 1 unit in 1 second covers as many units as seconds have passed, so one frame
  // gives about 0.0167. Had the idle 1.5 seconds counted, the card would already be at 1.
  EXPECT_NEAR(card.GetTransform().Position().x, Time::FRAME_SECONDS, 1e-4);
}

}  // namespace
}  // namespace engine
