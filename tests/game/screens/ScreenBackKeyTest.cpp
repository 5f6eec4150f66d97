/*
 * Checks which screen receives the back key and Enter, and how soon a second press counts. Keys
 * enter as SDL events through the fixture, and the recording controllers append what reaches them
 * to the shared event log, which the tests compare. Both keys pass a common gate in InputChecker
 * that lets one action through per half second. Tests therefore have to count frames, including
 * the two that each key press itself takes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/input/InputChecker.h"
#include "game/screens/ScreenNavigator.h"
#include "scene/screens/ScreenLayout.h"
#include "tests/game/screens/ScreenNavigationFixture.h"

namespace game::testing {
namespace {

// Longer than any transition's clip.
const int SETTLE_FRAMES = 30;

// Every screen carries a recording controller; the settings screen closes itself on the back key.
class ScreenBackKeyTest : public ScreenNavigationFixture {
 protected:
  // All screens record, including those expected to stay silent, so a key that reaches a second
  // screen shows up as an extra log entry.
  ScreenBackKeyTest() {
    for (const ScreenID screen : scene::ScreenLayout::SCREENS_IN_DRAW_ORDER) AttachRecordingScreen(screen);
    Screen(ScreenID::CONFIG).Get<RecordingScreenEvents>()->onBack = [this] {
      Navigator().StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
    };
    Frames(1);
  }

  // GAME is shown by hiding MAIN, so it has to come first in a sequence, while MAIN is still the
  // current screen. The other screens are laid over whatever is there.
  void Show(ScreenID screen) {
    if (screen == ScreenID::GAME) {
      Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
    } else {
      Navigator().StartLayeredScreenTransition(ScreenID::NONE, screen);
    }
    Frames(SETTLE_FRAMES);
  }
};

struct RoutingCase {
  const char* name;
  std::vector<ScreenID> shown;  // in order: GAME by the plain hand-over, the others layered
  EventLog expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in a failure
// instead of the raw bytes of the case.
void PrintTo(const RoutingCase& c, std::ostream* out) { *out << c.name; }

class BackKeyRoutingTest : public ScreenBackKeyTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(BackKeyRoutingTest, OnlyTheTopMostActiveScreenGetsIt) {
  for (const ScreenID screen : GetParam().shown) Show(screen);
  PressBack();
  EXPECT_EQ(events, GetParam().expected);
}

// The names become test names through ParamName, so two descriptions must still differ once their
// spaces and punctuation are underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyRoutingTest,
    ::testing::Values(
        RoutingCase{"main alone", {}, {"back:MAIN"}},
        RoutingCase{"the game after main handed over", {ScreenID::GAME}, {"back:GAME"}},
        RoutingCase{"settings over the game", {ScreenID::GAME, ScreenID::CONFIG}, {"back:CONFIG"}},
        RoutingCase{"settings over main", {ScreenID::CONFIG}, {"back:CONFIG"}},
        RoutingCase{"statistics over main", {ScreenID::STATS}, {"back:STATS"}},
        RoutingCase{"end of match over the game", {ScreenID::GAME, ScreenID::END_GAME}, {"back:END_GAME"}}),
    [](const auto& info) { return ParamName(info.param.name); });

struct GateCase {
  const char* name;
  // Counted from one key-down to the next. It must be at least 2, as a press already takes two
  // frames.
  int framesBetweenPresses;
  EventLog expected;
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class BackKeyGateTest : public ScreenBackKeyTest, public ::testing::WithParamInterface<GateCase> {};

// The settings close on the first press and are gone before the second, which then belongs to the game
// screen, unless it comes within the user-interface gate's interval of the first.
TEST_P(BackKeyGateTest, TwoPressesWithinHalfASecondActOnce) {
  Show(ScreenID::GAME);
  Show(ScreenID::CONFIG);
  PressBack();
  // The first press has used two frames, so 30 frames between presses means waiting 28 here. At 60
  // frames a second that is exactly 0.5 s, which already counts as a new press, while 29 frames do
  // not.
  Frames(GetParam().framesBetweenPresses - 2);
  PressBack();
  // A close started by the first press must have finished before the settings are checked as
  // inactive.
  Frames(SETTLE_FRAMES);
  EXPECT_EQ(events, GetParam().expected);
  EXPECT_FALSE(Active(ScreenID::CONFIG));
}

INSTANTIATE_TEST_SUITE_P(Intervals, BackKeyGateTest,
                         ::testing::Values(GateCase{"0.3 s apart", 18, {"back:CONFIG"}},
                                           GateCase{"a frame short of 0.5 s", 29, {"back:CONFIG"}},
                                           GateCase{"0.5 s apart", 30, {"back:CONFIG", "back:GAME"}}),
                         [](const auto& info) { return ParamName(info.param.name); });

TEST_F(ScreenBackKeyTest, NothingActsWhileTheUserInterfaceIsClosedAndAClosedGateUsesNoInterval) {
  InputChecker::Shared().DisableUIInput();
  PressBack();
  EXPECT_TRUE(events.empty());
  InputChecker::Shared().EnableUIInput();
  // This press comes two frames after the refused one. It would be swallowed if the refused press
  // had started the half-second interval.
  PressBack();
  EXPECT_EQ(events, EventLog{"back:MAIN"});
}

TEST_F(ScreenBackKeyTest, EnterGoesToTheTopMostScreenOnlyAndSharesTheBackKeysInterval) {
  Show(ScreenID::GAME);
  Show(ScreenID::STATS);
  PressEnter();
  EXPECT_EQ(events, EventLog{"accept:STATS"});
  // Only two frames have passed since Enter went down, far fewer than the 30 the gate asks for.
  PressBack();
  EXPECT_EQ(events, EventLog{"accept:STATS"}) << "a back key right after Enter falls in the same interval";
}

TEST_F(ScreenBackKeyTest, AScreenStillSlidingInIsAlreadyTheTopMost) {
  Show(ScreenID::GAME);
  // No settling frames follow, so the key arrives while the slide has barely begun. The game
  // screen below must not get it even then.
  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME);
  PressBack();
  EXPECT_EQ(events, EventLog{"back:END_GAME"});
}

}  // namespace
}  // namespace game::testing
