/*
 * Checks the navigator's bookkeeping around screen transitions: the current screen, the start and
 * end observers, and the sound of layered screens. Transitions are described as data, so a flow is
 * a list that Run plays one by one, letting each settle before the next. Plain transitions
 * exchange the current screen, while layered ones put a screen over it or take it away. A started
 * transition reports to its observers only as frames advance, so the order of setting observers,
 * starting and advancing matters throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/screens/ScreenNavigator.h"
#include "scene/screens/ScreenLayout.h"
#include "tests/game/screens/ScreenNavigationFixture.h"

namespace game::testing {
namespace {

using scene::ScreenLayout;

// One request to the navigator. A layered one names a single screen and leaves the other side as
// NONE; the three helpers below keep to that.
struct Transition {
  bool layered;
  ScreenID hide;
  ScreenID show;
};

constexpr Transition Plain(ScreenID hide, ScreenID show) { return {false, hide, show}; }
constexpr Transition ShowLayered(ScreenID screen) { return {true, ScreenID::NONE, screen}; }
constexpr Transition HideLayered(ScreenID screen) { return {true, screen, ScreenID::NONE}; }

// Longer than any transition's clip.
const int SETTLE_FRAMES = 30;

class ScreenNavigatorTest : public ScreenNavigationFixture {
 protected:
  // Only starts the transition. The caller advances the frames, which lets a test look at the
  // state in between.
  void Start(const Transition& transition) {
    if (transition.layered) {
      Navigator().StartLayeredScreenTransition(transition.hide, transition.show);
    } else {
      Navigator().StartScreenTransition(transition.hide, transition.show);
    }
  }
  // Settling after each step means that a transition never begins while the previous one is still
  // playing.
  void Run(const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions) {
      Start(transition);
      Frames(SETTLE_FRAMES);
    }
  }
};

// The flow starts from a freshly built scene, in which MAIN is current.
struct CurrentScreenCase {
  const char* flow;
  std::vector<Transition> transitions;
  ScreenID expected;
};

void PrintTo(const CurrentScreenCase& c, std::ostream* out) { *out << c.flow; }

class CurrentScreenTest : public ScreenNavigatorTest,
                          public ::testing::WithParamInterface<CurrentScreenCase> {};

// A layered screen leaves the current screen alone, so settings over the game still report GAME,
// and closing them needs no restoring.
TEST_P(CurrentScreenTest, OnlyPlainTransitionsChangeIt) {
  Run(GetParam().transitions);
  EXPECT_EQ(Navigator().CurrentScreen(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, CurrentScreenTest,
    ::testing::Values(
        CurrentScreenCase{"nothing yet", {}, ScreenID::MAIN},
        CurrentScreenCase{
            "main hands over to the game", {Plain(ScreenID::MAIN, ScreenID::GAME)}, ScreenID::GAME},
        CurrentScreenCase{"and the game hands back",
                          {Plain(ScreenID::MAIN, ScreenID::GAME), Plain(ScreenID::GAME, ScreenID::MAIN)},
                          ScreenID::MAIN},
        CurrentScreenCase{"settings over the game",
                          {Plain(ScreenID::MAIN, ScreenID::GAME), ShowLayered(ScreenID::CONFIG)},
                          ScreenID::GAME},
        CurrentScreenCase{"settings over the game, closed",
                          {Plain(ScreenID::MAIN, ScreenID::GAME), ShowLayered(ScreenID::CONFIG),
                           HideLayered(ScreenID::CONFIG)},
                          ScreenID::GAME},
        CurrentScreenCase{"statistics over main", {ShowLayered(ScreenID::STATS)}, ScreenID::MAIN},
        CurrentScreenCase{"end of match, exited to main",
                          {Plain(ScreenID::MAIN, ScreenID::GAME), ShowLayered(ScreenID::END_GAME),
                           HideLayered(ScreenID::END_GAME), Plain(ScreenID::GAME, ScreenID::MAIN)},
                          ScreenID::MAIN}),
    [](const auto& info) { return ParamName(info.param.flow); });

TEST_F(ScreenNavigatorTest, ThePlainTransitionSetsTheCurrentScreenAtOnceNotAtItsEnd) {
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  // No frame has run since the start, so the value must be set by the call itself and not by the
  // animation.
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
}

struct EventsCase {
  const char* name;
  // Run and settled before the observers are set, so their events are not counted.
  std::vector<Transition> before;
  Transition transition;
  // The length of the clip that the transition plays, from which the test works out the frame of
  // the end event.
  double seconds;
};

void PrintTo(const EventsCase& c, std::ostream* out) { *out << c.name; }

class NavigationEventsTest : public ScreenNavigatorTest, public ::testing::WithParamInterface<EventsCase> {};

TEST_P(NavigationEventsTest, OneStartAtTheFirstFrameAndOneEndAtTheLast) {
  const EventsCase& c = GetParam();
  // Brings the screens into the state the transition needs; a hide, for instance, has to find its
  // screen shown.
  Run(c.before);
  int starts = 0;
  int ends = 0;
  // Each observer puts itself back after it runs, so that a second event of the same transition would be
  // counted too.
  std::function<void()> countStart = [&] {
    ++starts;
    Navigator().SetAnimationStartListener(countStart);
  };
  // The lambda captures itself by reference so that it can register again, and so the variable
  // must live as long as the navigator may call it.
  std::function<void()> countEnd = [&] {
    ++ends;
    Navigator().SetAnimationEndListener(countEnd);
  };
  Navigator().SetAnimationStartListener(countStart);
  Navigator().SetAnimationEndListener(countEnd);
  Start(c.transition);
  // Starting only makes the request; the start event belongs to the first frame after it.
  EXPECT_EQ(starts, 0);
  Frames(1);
  EXPECT_EQ(starts, 1);
  // With the frame above this makes FramesOf frames in all, and the end is due one frame later.
  // For a clip of 15 frames, the end is still absent after frame 15 and arrives in frame 16.
  Frames(FramesOf(c.seconds) - 1);
  EXPECT_EQ(ends, 0) << "ended early";
  Frames(1);
  EXPECT_EQ(ends, 1);
  // Further frames would expose an event that is repeated late.
  Frames(SETTLE_FRAMES);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  // The observers refer to local variables and have put themselves back, so they must be removed
  // before this function returns; the navigator lives longer.
  Navigator().SetAnimationStartListener(nullptr);
  Navigator().SetAnimationEndListener(nullptr);
}

// Both directions of each kind are listed because showing and hiding a layered screen use clips
// with lengths of their own.
INSTANTIATE_TEST_SUITE_P(Transitions, NavigationEventsTest,
                         ::testing::Values(EventsCase{"plain main to game",
                                                      {},
                                                      Plain(ScreenID::MAIN, ScreenID::GAME),
                                                      ScreenLayout::FADE_SECONDS},
                                           EventsCase{"plain game to main",
                                                      {Plain(ScreenID::MAIN, ScreenID::GAME)},
                                                      Plain(ScreenID::GAME, ScreenID::MAIN),
                                                      ScreenLayout::FADE_SECONDS},
                                           EventsCase{"layered show of the end of match",
                                                      {Plain(ScreenID::MAIN, ScreenID::GAME)},
                                                      ShowLayered(ScreenID::END_GAME),
                                                      ScreenLayout::SLIDE_UP_SECONDS},
                                           EventsCase{"layered hide of the end of match",
                                                      {Plain(ScreenID::MAIN, ScreenID::GAME),
                                                       ShowLayered(ScreenID::END_GAME)},
                                                      HideLayered(ScreenID::END_GAME),
                                                      ScreenLayout::SLIDE_DOWN_SECONDS},
                                           EventsCase{"layered show of the settings",
                                                      {},
                                                      ShowLayered(ScreenID::CONFIG),
                                                      ScreenLayout::SLIDE_UP_SECONDS},
                                           EventsCase{"layered hide of the settings",
                                                      {ShowLayered(ScreenID::CONFIG)},
                                                      HideLayered(ScreenID::CONFIG),
                                                      ScreenLayout::SLIDE_DOWN_SECONDS}),
                         [](const auto& info) { return ParamName(info.param.name); });

TEST_F(ScreenNavigatorTest, ObserversAreOneShotAndASetterReplacesTheOneWaiting) {
  struct Case {
    const char* name;
    // Observers set before the first transition, in order; each logs its name.
    std::vector<const char*> setBefore;
    // Counts rounds of a show and a hide, so 2 plays four transitions, each with an end at which a
    // surviving observer would log again.
    int transitions;
    EventLog expected;
  };
  // In the first case an observer that stayed registered would log "end:first" four times. In the
  // second, only the later setter's name may appear, as there is one waiting place and not a
  // queue.
  const Case cases[] = {
      {"one observer, two transitions", {"first"}, 2, {"end:first"}},
      {"a second observer set before the first ran replaces it", {"first", "second"}, 1, {"end:second"}},
      {"no observer", {}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A log for each case. Every case that sets an observer also plays a transition, which uses
    // the observer up before the log it refers to goes out of scope.
    EventLog log;
    for (const char* name : c.setBefore) {
      // The name is captured by value because the loop variable changes before the observer runs;
      // the log is captured by reference so that the entry reaches this case.
      Navigator().SetAnimationEndListener([&log, name] { log.push_back(std::string("end:") + name); });
    }
    for (int i = 0; i < c.transitions; ++i) {
      Start(ShowLayered(ScreenID::STATS));
      Frames(SETTLE_FRAMES);
      Start(HideLayered(ScreenID::STATS));
      Frames(SETTLE_FRAMES);
    }
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(ScreenNavigatorTest, AnEndOfMatchShowLoadsAtItsStartAndCelebratesAtItsEnd) {
  EventLog log;
  // The hand-over to the game settles before the observers are set. As they run only once, it
  // would otherwise use them up.
  Run({Plain(ScreenID::MAIN, ScreenID::GAME)});
  Navigator().SetAnimationStartListener([&] { log.push_back("load results"); });
  Navigator().SetAnimationEndListener([&] { log.push_back("celebrate"); });
  Start(ShowLayered(ScreenID::END_GAME));
  Frames(SETTLE_FRAMES);
  // Comparing the whole log checks the order and that each observer ran once.
  EXPECT_EQ(log, (EventLog{"load results", "celebrate"}));
}

// The exit of the end-of-match screen: at the end of its hide the match is left and main comes back, and
// whoever starts that hand-over may already wait for its end.
TEST_F(ScreenNavigatorTest, AnObserverThatStartsTheNextTransitionKeepsTheObserverItSets) {
  EventLog log;
  Run({Plain(ScreenID::MAIN, ScreenID::GAME), ShowLayered(ScreenID::END_GAME)});
  Navigator().SetAnimationEndListener([&] {
    log.push_back("end-game hidden");
    // Set while the outer observer is still running. The navigator has to empty its waiting place
    // before it calls an observer; emptying it afterwards would throw this one away.
    Navigator().SetAnimationEndListener([&] { log.push_back("main shown"); });
    Navigator().StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  });
  Start(HideLayered(ScreenID::END_GAME));
  // The extra frame is the one in which the hide ends and the outer observer runs. The fade to
  // MAIN has only been started by then, so its own end must not be in the log yet.
  Frames(FramesOf(ScreenLayout::SLIDE_DOWN_SECONDS) + 1);
  EXPECT_EQ(log, EventLog{"end-game hidden"});
  Frames(SETTLE_FRAMES);
  EXPECT_EQ(log, (EventLog{"end-game hidden", "main shown"}));
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
}

struct SoundCase {
  const char* name;
  std::vector<Transition> transitions;
  // The expected number of layered steps in the flow, with a show and a hide counting one each.
  int plays;
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

class LayeredSoundTest : public ScreenNavigatorTest, public ::testing::WithParamInterface<SoundCase> {};

// The count comes from the fixture's sound sink, which starts at zero for each case, so earlier
// flows do not add to it.
TEST_P(LayeredSoundTest, PlaysOnceForEachLayeredShowAndHideAndNeverForPlainOnes) {
  Run(GetParam().transitions);
  EXPECT_EQ(sounds.plays, GetParam().plays);
}

// The last flow has four transitions but only two layered ones, so it expects 2; a sound on plain
// transitions would make it 4.
INSTANTIATE_TEST_SUITE_P(
    Transitions, LayeredSoundTest,
    ::testing::Values(
        SoundCase{"plain there and back",
                  {Plain(ScreenID::MAIN, ScreenID::GAME), Plain(ScreenID::GAME, ScreenID::MAIN)},
                  0},
        SoundCase{"settings shown", {ShowLayered(ScreenID::CONFIG)}, 1},
        SoundCase{
            "settings shown and hidden", {ShowLayered(ScreenID::CONFIG), HideLayered(ScreenID::CONFIG)}, 2},
        SoundCase{"end of match shown, hidden, main again",
                  {Plain(ScreenID::MAIN, ScreenID::GAME), ShowLayered(ScreenID::END_GAME),
                   HideLayered(ScreenID::END_GAME), Plain(ScreenID::GAME, ScreenID::MAIN)},
                  2}),
    [](const auto& info) { return ParamName(info.param.name); });

// Works without the fixture, whose scene is already fully assembled. Here the object is given no
// Animator.
TEST(ScreenNavigatorWithoutAnimatorTest, IsRefusedWhenTheSceneIsAssembled) {
  engine::Scene scene;
  engine::SceneObject& object = scene.CreateObject("Screens");
  // The missing component is reported while the navigator is being added, not later when a first
  // transition would need it.
  EXPECT_THROW(object.AddComponent<ScreenNavigator>(), std::logic_error);
}

}  // namespace
}  // namespace game::testing
