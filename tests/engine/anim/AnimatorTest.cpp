/*
 * Runs Animator frame by frame and checks which state, pose and events each frame yields. Every
 * test fills an AnimatorGraph with clips and transitions, puts an Animator on an object and steps
 * the clock with Frames. Handlers note their name and frame number in the fired list, so both
 * order and timing can be compared exactly. Triggers and Play calls made between frames show what
 * changes at once and what waits for the next frame.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using Fired = std::vector<std::pair<std::string, long>>;  // handler name, frame number

std::shared_ptr<AnimationClip> Clip(std::string name, double length, bool loop = false) {
  return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Frame 1 is the start frame of the default state, showing time 0; frame n shows (n - 1) / 60 s.
class AnimatorTest : public testing::AnimTest {
 protected:
  // The animator sits on the popup, so an empty track path means the popup and "Panel/Title" is
  // looked up below it.
  Animator& MakeAnimator(const std::shared_ptr<AnimatorGraph>& graph) {
    Animator& made = popup.AddComponent<Animator>(graph);
    return made;
  }
  void Listen(Animator& animator, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // The name is captured by copy because the handler runs long after this loop has ended.
      animator.SetEventHandler(name, [this, name] { fired.emplace_back(name, Time::FrameCount()); });
    }
  }
  std::shared_ptr<AnimatorGraph> graph = std::make_shared<AnimatorGraph>();
  Fired fired;
};

TEST_F(AnimatorTest, EventsFireOnceOnTheFrameThePlayheadReachesThem) {
  auto clip = Clip("Intro", 0.5);
  clip->AddEvent({0.0, "Begin"}).AddEvent({0.1, "OnAFrame"}).AddEvent({0.105, "BetweenFrames"});
  clip->AddEvent({0.5, "End"});
  graph->AddState({"Intro", clip});
  Animator& animator = MakeAnimator(graph);
  Listen(animator, {"Begin", "OnAFrame", "BetweenFrames", "End"});

  Frames(120);
  // Time 0.1 s is 6/60, so it falls on frame 7. Time 0.105 s lies between frames and fires on
  // frame 8, the first to reach it. The end at 30/60 is frame 31, and the remaining frames up to
  // 120 must add nothing.
  EXPECT_EQ(fired, (Fired{{"Begin", 1}, {"OnAFrame", 7}, {"BetweenFrames", 8}, {"End", 31}}));
}

TEST_F(AnimatorTest, AFrameThatStepsOverEventsFiresEachOnceInOrder) {
  auto clip = Clip("Intro", 1.0);
  clip->AddEvent({0.2, "First"}).AddEvent({0.3, "Second"}).AddEvent({0.9, "Third"});
  graph->AddState({"Intro", clip});
  Animator& animator = MakeAnimator(graph);
  Listen(animator, {"First", "Second", "Third"});

  // The first frame shows time 0. The next jumps to 0.5 s and passes two events, the third reaches
  // 1.0 s and passes the last, and the fourth finds the clip already ended.
  Frames(1);
  Frames(1, 0.5);
  Frames(1, 0.5);
  Frames(1, 0.5);
  EXPECT_EQ(fired, (Fired{{"First", 2}, {"Second", 2}, {"Third", 3}}));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsAgainEachLoop) {
  auto clip = Clip("Pulse", 0.25, true);
  clip->AddEvent({0.0, "Zero"}).AddEvent({0.1, "Tenth"});
  graph->AddState({"Pulse", clip});
  Animator& animator = MakeAnimator(graph);
  Listen(animator, {"Zero", "Tenth"});

  // A loop of 0.25 s lasts 15 frames, so "Zero" comes on frames 1, 16, 31, 46 and 61, and "Tenth"
  // six frames after each start that has time for it.
  Frames(61);  // up to 1.0 s
  EXPECT_EQ(fired, (Fired{{"Zero", 1},
                          {"Tenth", 7},
                          {"Zero", 16},
                          {"Tenth", 22},
                          {"Zero", 31},
                          {"Tenth", 37},
                          {"Zero", 46},
                          {"Tenth", 52},
                          {"Zero", 61}}));
  fired.clear();
  // The "Zero" at 1.0 s already fired on frame 61, so this jump begins with "Tenth" and ends with
  // the "Zero" that falls exactly on 1.5 s.
  Frames(1, 0.5);  // 1.0 -> 1.5 s: two more loops in one frame
  EXPECT_EQ(fired, (Fired{{"Tenth", 62}, {"Zero", 62}, {"Tenth", 62}, {"Zero", 62}}));
}

TEST_F(AnimatorTest, TracksAreSampledAtTheFrameTimes) {
  auto clip = Clip("Grow", 0.5);
  clip->AddTrack({"", "localScale", {{0.0, glm::vec3(0)}, {0.5, glm::vec3(3)}}})
      .AddTrack({"Panel", "alpha", {{0.0, 1.0f}, {0.25, 0.0f}}})
      .AddTrack({"Panel/Title", "active", {{0.0, false}, {0.2, true}}});
  graph->AddState({"Grow", clip});
  MakeAnimator(graph);

  // Frame 7 shows 0.1 s: scale is 3 * 0.1 / 0.5 = 0.6 and alpha 1 - 0.1 / 0.25 = 0.6. Frame 13
  // lands on the 0.2 s key that activates the title, and frame 90 shows that the final pose holds
  // after the end.
  const struct {
    int frame;
    float scale;
    float alpha;
    bool titleActive;
  } samples[] = {{1, 0.0f, 1.0f, false}, {7, 0.6f, 0.6f, false}, {13, 1.2f, 0.2f, true},
                 {16, 1.5f, 0.0f, true}, {31, 3.0f, 0.0f, true}, {90, 3.0f, 0.0f, true}};
  int frame = 0;
  for (const auto& sample : samples) {
    // Frames takes a count, not a target, so only the distance from the previous sample is run.
    Frames(sample.frame - frame);
    frame = sample.frame;
    EXPECT_NEAR(popup.GetTransform().LocalScale().x, sample.scale, 1e-5) << "frame " << frame;
    EXPECT_NEAR(panelUi.alpha, sample.alpha, 1e-5) << "frame " << frame;
    EXPECT_EQ(title.ActiveSelf(), sample.titleActive) << "frame " << frame;
  }
}

class AnimatorTransitionTest : public AnimatorTest {
 protected:
  AnimatorTransitionTest() {
    // A transition lists source, target, trigger and whether it waits for the clip's end. "Flip"
    // returns to "Idle" with no trigger at its end, "Shake" needs both "Calm" and the end of a
    // loop, and the nullopt source applies from any state.
    graph->AddState({"Idle", Clip("Idle", 1.0, true)})
        .AddState({"Flip", Clip("Flip", 0.5)})
        .AddState({"Shake", Clip("Shake", 0.25, true)})
        .AddTransition({"Idle", "Flip", "Flip", false})
        .AddTransition({"Flip", "Idle", "", true})
        .AddTransition({"Shake", "Idle", "Calm", true})
        .AddTransition({std::nullopt, "Shake", "Shake", false});
  }
  // This initializer runs before the constructor body, so the animator is created while the graph
  // is still empty and must pick up the states added afterwards.
  Animator& animator = MakeAnimator(graph);
};

TEST_F(AnimatorTransitionTest, ATriggerMovesTheStateInTheNextFrameAndIsUsedUp) {
  Frames(3);
  // Setting a trigger only marks it. The state changes when the next frame evaluates the
  // transitions, which also clears the mark.
  animator.SetTrigger("Flip");
  EXPECT_TRUE(animator.IsInState("Idle"));
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Flip"));
  EXPECT_FALSE(animator.IsTriggerSet("Flip"));
}

TEST_F(AnimatorTransitionTest, ATriggerNoTransitionTakesStaysSetUntilOneDoes) {
  animator.Play("Flip");
  Frames(1);
  animator.SetTrigger("Flip");  // nothing leaves Flip on it
  // Frame 31 reaches 0.5 s and moves to "Idle", then frame 32 takes the waiting trigger back to
  // "Flip".
  Frames(31);
  EXPECT_TRUE(animator.IsInState("Flip")) << "Flip ended, went to Idle, and the waiting trigger took it back";
  EXPECT_FALSE(animator.IsTriggerSet("Flip"));

  // Only "Shake" has a transition on "Calm", so running through "Flip" and "Idle" leaves it set
  // until it is reset by hand.
  animator.SetTrigger("Calm");
  Frames(60);
  EXPECT_TRUE(animator.IsTriggerSet("Calm"));
  animator.ResetTrigger("Calm");
  EXPECT_FALSE(animator.IsTriggerSet("Calm"));
}

TEST_F(AnimatorTransitionTest, ExitTimeWaitsForTheClipEnd) {
  animator.Play("Flip");
  Frames(30);  // 0.4833 s of 0.5
  EXPECT_TRUE(animator.IsInState("Flip"));
  // Frame 31 reaches 0.5 s exactly. The move drops any leftover time, so "Idle" starts from 0.
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_DOUBLE_EQ(animator.CurrentNormalizedTime(), 0.0) << "the new state starts on the frame of the move";
}

TEST_F(AnimatorTransitionTest, ATriggerWithExitTimeWaitsForTheEndOfTheLoop) {
  animator.SetTrigger("Shake");
  Frames(1);
  ASSERT_TRUE(animator.IsInState("Shake"));
  Frames(3);
  animator.SetTrigger("Calm");
  // "Shake" started on frame 1, so these end on frame 15 at 14/60 s. Frame 16 completes the loop
  // and lets the waiting "Calm" through.
  Frames(11);  // 0.233 s into the 0.25 s loop
  EXPECT_TRUE(animator.IsInState("Shake"));
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionsInterruptEveryStateAndComeFirst) {
  for (const char* from : {"Idle", "Flip"}) {
    animator.Play(from);
    Frames(2);
    animator.SetTrigger("Shake");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Shake")) << "from " << from;
  }
  animator.Play("Idle");
  // Both triggers open a transition out of "Idle" in the same frame. The any-state one wins
  // although it was added last and its trigger was set second.
  animator.SetTrigger("Flip");
  animator.SetTrigger("Shake");
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Shake"));
  EXPECT_TRUE(animator.IsTriggerSet("Flip")) << "the transition not taken leaves its trigger";
}

TEST_F(AnimatorTest, PlaySwitchesByNameAtOnceAndStartsItsEventsInTheNextFrame) {
  auto hidden = Clip("Hidden", 1.0);
  hidden->AddTrack({"", "localScale", {{0.0, glm::vec3(0)}}});
  auto shown = Clip("Shown", 1.0);
  shown->AddTrack({"", "localScale", {{0.0, glm::vec3(1)}, {1.0, glm::vec3(3)}}});
  shown->AddEvent({0.0, "ShownBegins"}).AddEvent({0.25, "Quarter"}).AddEvent({0.75, "ThreeQuarters"});
  graph->AddState({"Hidden", hidden}).AddState({"Shown", shown});
  Animator& animator = MakeAnimator(graph);
  Listen(animator, {"ShownBegins", "Quarter", "ThreeQuarters"});
  Frames(2);
  EXPECT_EQ(popup.GetTransform().LocalScale(), glm::vec3(0));

  // Layer 0 starts at normalized time 0.5, so the scale from 1 to 3 reads 2 as soon as Play
  // returns.
  animator.Play("Shown", 0, 0.5f);
  EXPECT_EQ(animator.CurrentStateName(), "Shown");
  EXPECT_NEAR(popup.GetTransform().LocalScale().x, 2.0f, 1e-6) << "the pose shows before any frame";
  Frames(1);
  EXPECT_TRUE(fired.empty()) << "starting halfway passes neither the start nor the quarter";
  // Frame 3 showed 0.5 s, so 15 more frames reach 0.75 s on frame 18.
  Frames(15);
  EXPECT_EQ(fired, (Fired{{"ThreeQuarters", 18}}));

  Log::ClearCaptured();
  // An unknown state or a layer the graph lacks leaves the current state alone and logs one
  // message each.
  animator.Play("Missing");
  animator.Play("Hidden", 3);
  EXPECT_EQ(animator.CurrentStateName(), "Shown");
  EXPECT_EQ(Log::Captured().size(), 2u);
}

TEST_F(AnimatorTest, LayersRunTheirOwnStatesAndKeepThemWhenEnabledAgain) {
  // Layer 0 names its default, while layer 1 falls back to the first state added to it, "Glow".
  graph->AddState({"Idle", Clip("Idle", 1.0, true)})
      .AddState({"Waiting", Clip("Waiting", 1.0, true)})
      .SetDefaultState("Waiting")
      .AddState({"Glow", Clip("Glow", 1.0, true)}, 1)
      .AddState({"Dim", Clip("Dim", 1.0, true)}, 1);
  Animator& animator = MakeAnimator(graph);
  EXPECT_EQ(animator.CurrentStateName(0), "Waiting") << "the default plays when the animator is enabled";
  EXPECT_EQ(animator.CurrentStateName(1), "Glow");

  animator.Play("Dim", 1);
  animator.Play("Idle");
  // Three frames take "Dim" to 2/60 s. Switching the popup off and on must neither restart it nor
  // skip time, so the next frame shows 3/60.
  Frames(3);
  popup.SetActive(false);
  popup.SetActive(true);
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(0), "Idle");
  EXPECT_EQ(animator.CurrentStateName(1), "Dim");
  EXPECT_NEAR(animator.CurrentNormalizedTime(1), 3.0 / 60, 1e-6) << "activation goes on where it stopped";
  EXPECT_EQ(animator.CurrentStateName(2), "");
}

TEST_F(AnimatorTest, ScaledOrUnscaledTimeDrivesIt) {
  for (const bool unscaled : {false, true}) {
    SceneObject& object = scene.CreateObject("Spinner");
    auto clip = Clip("Spin", 1.0);
    clip->AddTrack({"", "localPosition", {{0.0, glm::vec3(0)}, {1.0, glm::vec3(60, 0, 0)}}});
    auto own = std::make_shared<AnimatorGraph>();
    own->AddState({"Spin", clip});
    Animator& animator = object.AddComponent<Animator>(own);
    animator.SetUsesUnscaledTime(unscaled);
    Time::SetTimeScale(0);
    // The eleventh frame shows 10/60 s, which puts x at 10 when unscaled. With a time scale of 0
    // the scaled animator stays at 0.
    Frames(11);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, unscaled ? 10.0f : 0.0f, 1e-4)
        << "unscaled " << unscaled;
    Time::SetTimeScale(1);
  }
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateCutsTheRestOfTheFrame) {
  auto clip = Clip("Deal", 1.0);
  // Both events share one time, so "Interrupt" runs first and its Play call must discard
  // "AfterInterrupt". The new state's own event at 0 waits for frame 8.
  clip->AddEvent({0.1, "Interrupt"}).AddEvent({0.1, "AfterInterrupt"});
  auto other = Clip("Other", 1.0);
  other->AddEvent({0.0, "OtherBegins"});
  graph->AddState({"Deal", clip}).AddState({"Other", other});
  Animator& animator = MakeAnimator(graph);
  Listen(animator, {"AfterInterrupt", "OtherBegins"});
  animator.SetEventHandler("Interrupt", [&] {
    fired.emplace_back("Interrupt", Time::FrameCount());
    // The stored handler is replaced while it is still executing, and its captures are used again
    // on the next line, so the animator has to keep the running callable alive until it returns.
    animator.SetEventHandler("Interrupt", {});  // drops the running handler itself
    animator.Play("Other");
  });

  Frames(8);
  EXPECT_EQ(fired, (Fired{{"Interrupt", 7}, {"OtherBegins", 8}}));
  EXPECT_TRUE(animator.IsInState("Other"));
}

TEST_F(AnimatorTest, AnEventWithoutAHandlerIsReportedOnce) {
  auto clip = Clip("Pulse", 0.1, true);
  clip->AddEvent({0.05, "Nobody"});
  graph->AddState({"Pulse", clip});
  MakeAnimator(graph);
  // The 0.1 s loop passes its event ten times in these frames, yet only one message may be logged.
  Frames(60);
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_TRUE(Log::Contains("no handler for the event \"Nobody\""));
}

TEST(AnimatorGraphTest, RejectsStatesAndTransitionsThatCannotWork) {
  auto clip = std::make_shared<AnimationClip>("Idle", 1.0, true);
  // Each check gets a fresh graph, so a state or transition from one call cannot affect the next.
  auto graph = [&] {
    AnimatorGraph made;
    made.AddState({"Idle", clip}).AddState({"Flip", clip});
    return made;
  };
  EXPECT_THROW(graph().AddState({"Idle", clip}), std::invalid_argument) << "duplicate name";
  EXPECT_THROW(graph().AddState({"", clip}), std::invalid_argument) << "no name";
  EXPECT_THROW(graph().AddState({"Deal", nullptr}), std::invalid_argument) << "no clip";
  EXPECT_THROW(graph().AddState({"Deal", clip, -1.0f}), std::invalid_argument) << "backwards";
  EXPECT_THROW(graph().AddState({"Deal", clip}, -1), std::invalid_argument) << "negative layer";
  EXPECT_THROW(graph().SetDefaultState("Deal"), std::invalid_argument) << "unknown default";
  EXPECT_THROW(graph().AddTransition({"Idle", "Deal", "Go", false}), std::invalid_argument)
      << "unknown target";
  EXPECT_THROW(graph().AddTransition({"Deal", "Idle", "Go", false}), std::invalid_argument)
      << "unknown source";
  // With neither a trigger nor an exit time there is nothing to wait for. Exit time alone is
  // enough, even from any state.
  EXPECT_THROW(graph().AddTransition({"Idle", "Flip", "", false}), std::invalid_argument) << "no condition";
  EXPECT_NO_THROW(graph().AddTransition({std::nullopt, "Flip", "", true}));
}

TEST_F(AnimatorTest, NeedsFramesWhileAClipPlaysOrATriggerWaitsForItsTransition) {
  // The third value of "Held" is its speed, and 0 freezes it on its first pose.
  graph->AddState({"Intro", Clip("Intro", 0.5)})
      .AddState({"Pulse", Clip("Pulse", 0.25, true)})
      .AddState({"Held", Clip("Held", 0.5), 0})
      .AddTransition({"Intro", "Pulse", "Go", false});
  Animator& animator = MakeAnimator(graph);
  EXPECT_TRUE(animator.NeedsFrame().IsNow()) << "its start is still to be shown";
  Frames(10);
  EXPECT_TRUE(animator.NeedsFrame().IsNow()) << "mid-clip";
  // Frame 40 is past the 0.5 s end, so the pose can no longer change and no frame is requested.
  Frames(30);
  EXPECT_TRUE(animator.NeedsFrame().IsNone()) << "at the end of a clip that stops";

  // A waiting trigger asks for a frame only if a transition out of the current state uses it, as
  // "Go" does from "Intro".
  animator.SetTrigger("Unused");
  EXPECT_TRUE(animator.NeedsFrame().IsNone()) << "no transition from here uses that trigger";
  animator.SetTrigger("Go");
  EXPECT_TRUE(animator.NeedsFrame().IsNow());
  Frames(120);
  EXPECT_TRUE(animator.IsInState("Pulse"));
  EXPECT_TRUE(animator.NeedsFrame().IsNow()) << "a looping clip never comes to rest";

  animator.Play("Held");
  Frames(1);
  EXPECT_TRUE(animator.NeedsFrame().IsNone()) << "a speed of 0 holds the pose";
  animator.Play("Intro");
  Time::SetTimeScale(0);
  // One frame is still needed after Play to show the start. After that a stopped clock can move
  // nothing.
  Frames(1);
  EXPECT_TRUE(animator.NeedsFrame().IsNone()) << "held by a time scale of 0";
  animator.SetUsesUnscaledTime(true);
  EXPECT_TRUE(animator.NeedsFrame().IsNow()) << "unscaled time runs through a pause";
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
