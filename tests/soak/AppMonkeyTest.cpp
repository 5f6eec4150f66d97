#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "app/VelmoraApp.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/screens/ScreenID.h"
#include "game/screens/popups/AbandonGamePopup.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/ChosenGameSeed.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/TableInvariants.h"
#include "tests/scenario/TableRest.h"
#include "tests/soak/AppMonkey.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::IsEmpty;

// The run in the suite; scripts/monkey sets VELMORA_MONKEY_EVENTS (ten thousand and more) and
// VELMORA_MONKEY_SEED for the long runs, and a failing seed replays with the same two.
constexpr int SUITE_EVENTS = 1200;
constexpr std::uint32_t SUITE_SEED = 20261226;
// The way home: back presses, and Enter for the one question that leaves a match.
constexpr int MOST_PRESSES_HOME = 6;
// After a press, at least the interface's interval between presses, and at most this, for it to show.
constexpr int LEAST_FRAMES_AFTER_A_PRESS = 36;
constexpr int MOST_FRAMES_AFTER_A_PRESS = 180;
// Two minutes of game time: every deal, flight and auto-complete ends well within it.
constexpr int MOST_FRAMES_TO_SETTLE = 7200;
// How often a burst starts in the kept match rather than on the main screen.
constexpr double STARTS_IN_THE_MATCH = 0.35;

template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  Number number{};
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), number);
  return error == std::errc() && end == view.data() + view.size() ? number : fallback;
}

bool EveryCardHome(VelmoraApp& app) {
  for (const game::Card* card : app.Table().deck->GetAllCards()) {
    if (dynamic_cast<const game::Foundation*>(card->GetTableSpot()) == nullptr) return false;
  }
  return true;
}

// The whole app on the headless runtime, played by a monkey over every screen and popup. After every burst
// the table must come to rest and hold its invariants, the open match must be stored exactly as it lies,
// and a few presses of the back key (Enter for the question whether to leave a match) must lead home to
// the main screen.
class AppMonkeyTest : public ::testing::Test {
 protected:
  AppMonkeyTest()
      : seed_(FromEnvironment<std::uint32_t>("VELMORA_MONKEY_SEED", SUITE_SEED)),
        events_(FromEnvironment<int>("VELMORA_MONKEY_EVENTS", SUITE_EVENTS)),
        app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")),
        monkey_(app_, seed_) {}

  std::string Context(int burst) const {
    return "monkey seed " + std::to_string(seed_) + " (VELMORA_MONKEY_SEED), " + std::to_string(events_) +
           " events (VELMORA_MONKEY_EVENTS), burst " + std::to_string(burst) + ":\n" + monkey_.Log();
  }

  bool MatchOpen() { return app_.Match().Object().ActiveSelf(); }

  // Every deal the monkey makes comes from its own seed: the deals, and with them its events, replay
  // whatever drew from the shared generator before.
  void SeedTheDeals() {
    engine::Random::InitState(static_cast<int>(monkey_.NextSeed()));
    game::Deck::SetChoosenGameSeed(
        static_cast<int>(monkey_.NextSeed() % static_cast<std::uint32_t>(std::numeric_limits<int>::max())) +
        1);
  }

  void NoteWhereItIs() {
    // Screens over others (statistics, settings, the end of a match) come in layered: each one shown counts.
    for (const game::ScreenID screen : {game::ScreenID::MAIN, game::ScreenID::CONFIG, game::ScreenID::STATS,
                                        game::ScreenID::GAME, game::ScreenID::END_GAME}) {
      if (app_.Screens().Screen(screen).ActiveInHierarchy())
        screens_.insert(std::string(game::ScreenName(screen)));
    }
    const game::PopupHandler& popups = *app_.Popups().handler;
    if (popups.IsPopupVisible()) {
      if (const game::BasePopup* popup = popups.GetCurrentPopup()) popups_.insert(typeid(*popup).name());
    }
  }

  // Frames until the table rests, or a won match has closed; false when neither comes. At rest the match
  // also waits for its own sense of rest, at which a save asked for in mid-motion is taken, and a frame.
  bool Settle() {
    for (int frame = 0; frame < MOST_FRAMES_TO_SETTLE; ++frame) {
      if (!MatchOpen()) return true;
      if (scenario::TableAtRest(app_) && app_.Match().IsTableAtRest()) {
        monkey_.Mouse().StepFrame();
        return true;
      }
      if (EveryCardHome(app_)) {
        ++wins_;
        return monkey_.Mouse().WaitUntilMatchClosed();
      }
      monkey_.Mouse().StepFrame();
    }
    return false;
  }

  // The presses it took to reach the main screen alone; more than MOST_PRESSES_HOME when it was not reached.
  int GoHome() {
    for (int presses = 0;; ++presses) {
      if (scenario::MainScreenAlone(app_)) return presses;
      if (presses == MOST_PRESSES_HOME) return presses + 1;
      const game::PopupHandler& popups = *app_.Popups().handler;
      const bool leaveQuestion = popups.IsPopupVisible() && dynamic_cast<const game::AbandonGamePopup*>(
                                                                popups.GetCurrentPopup()) != nullptr;
      monkey_.Mouse().PressKey(leaveQuestion ? SDLK_RETURN : SDLK_ESCAPE);
      for (int frame = 0; frame < MOST_FRAMES_AFTER_A_PRESS; ++frame) {
        if (frame >= LEAST_FRAMES_AFTER_A_PRESS && scenario::MainScreenAlone(app_)) break;
        monkey_.Mouse().StepFrame();
      }
    }
  }

  engine::TemporaryFolder folder_;
  std::uint32_t seed_;
  int events_;
  VelmoraApp app_;
  soak::AppMonkey monkey_;
  std::set<std::string> screens_;
  std::set<std::string> popups_;
  int wins_ = 0;
};

TEST_F(AppMonkeyTest, RandomEventsOverEveryScreenKeepTheTableWholeAndStoredAndAWayHome) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_)) << "the first deal did not come to rest";
  int burst = 0;
  int mostPresses = 0;
  int burstsInAMatch = 0;
  for (int events = 0; events < events_;) {
    ++burst;
    monkey_.ClearLog();
    SeedTheDeals();
    const int length = std::min(monkey_.RandomBurstLength(), events_ - events);
    for (int event = 0; event < length; ++event) {
      monkey_.PlayRandomEvent();
      NoteWhereItIs();
    }
    events += length;
    monkey_.LetGo();

    ASSERT_TRUE(Settle()) << "the table did not come to rest; " << Context(burst);
    // Off the game screen the table is put away: its invariants are those of an open match.
    if (MatchOpen()) {
      ++burstsInAMatch;
      ASSERT_THAT(scenario::TableFaults(app_.Table()), IsEmpty()) << Context(burst);
      // A won match's snapshot is cleared as it closes.
      if (!EveryCardHome(app_)) {
        ASSERT_THAT(scenario::StoredSnapshotFaults(app_.Table()), IsEmpty()) << Context(burst);
      }
    }
    const int presses = GoHome();
    ASSERT_LE(presses, MOST_PRESSES_HOME)
        << "the back key did not lead to the main screen; " << Context(burst);
    mostPresses = std::max(mostPresses, presses);

    if (monkey_.Chance(STARTS_IN_THE_MATCH)) {
      SeedTheDeals();
      ASSERT_TRUE(scenario::PlayFromMainScreen(app_))
          << "Play did not open a match at rest; " << Context(burst);
    }
  }
  std::cout << "The monkey played " << events_ << " events in " << burst << " bursts (" << burstsInAMatch
            << " ended in a match, " << wins_ << " wins); it tapped " << monkey_.TappedControls().size()
            << " controls, saw the screens";
  for (const std::string& screen : screens_) std::cout << " " << screen;
  std::cout << " and " << popups_.size() << " kinds of popup; home took at most " << mostPresses
            << " presses.\n";
  // A monkey that never leaves the table, or never finds a control, proves nothing about the screens.
  EXPECT_GE(screens_.size(), 3U) << "the monkey saw too few screens";
  EXPECT_GE(popups_.size(), 2U) << "the monkey saw too few popups";
  EXPECT_GE(burstsInAMatch * 4, burst) << "too few bursts ended in a match";
}

}  // namespace
