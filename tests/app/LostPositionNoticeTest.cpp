/*
 * Plays on a deal that can't be won and checks that the tip button then opens a notice instead of
 * giving a tip. A LostPositionWatch searches the resting table on another thread, so a test first
 * waits for its answer, then clicks the tip, then the notice's new game or undo. The watch is
 * reached through the pointer in the screen's events, and the last test swaps that pointer for a
 * watch with a small budget, whose search ends undecided.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/game/GameScreenViewHandler.h"
#include "game/screens/popups/NoWinningMovesPopup.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/LostPositionWatch.h"
#include "game/solver/SolverDeal.h"
#include "game/table/Deck.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A deal the solver proves lost in draw one within a few hundred positions, by search rather than at a
// glance, so that a budget of a hundred leaves it undecided.
constexpr int LOST_SEED = 103;
constexpr std::uint64_t TOO_SMALL_BUDGET = 100;

// The lost deal opened from the main screen, the solver's watch on the table, the mouse on the tip button
// and on the notice.
class LostPositionNoticeTest : public ::testing::Test {
 protected:
  LostPositionNoticeTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  void SetUp() override {
    // Chosen before Play, because Play makes the deal; the last assertion confirms that the seed
    // was taken up.
    game::Deck::SetChoosenGameSeed(LOST_SEED);
    ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
    ASSERT_EQ(game::Deck::GameSeed(), LOST_SEED);
  }

  game::GameScreenEvents& Events() const { return *app_.GameScreen().events; }
  game::PopupHandler& Popups() const { return *app_.Popups().handler; }
  // Looked up on each call, so the waiting below follows whichever watch the events hold at the
  // moment.
  game::solver::LostPositionWatch& Watch() const { return *Events().lostPositionWatch; }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) mouse_.StepFrame();
  }
  // Frames until the watch has answered for the table at rest: the search runs on a thread of its own, so
  // this waits on the clock too, with a generous limit.
  [[nodiscard]] bool WaitForTheAnswer() {
    // A steady clock isn't moved by changes to the system time, so the limit holds at sixty
    // seconds.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
      mouse_.StepFrame();
      if (scenario::TableAtRest(app_) && !Watch().IsSearching()) {
        // One idle frame isn't proof of an answer: a table that has just come to rest may not have
        // been taken up yet, so the watch must still be idle a frame later.
        mouse_.StepFrame();
        if (!Watch().IsSearching()) return true;
      }
      // Gives the search thread time to work instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < limit);
    return false;
  }
  void PressTip() {
    // Past the half second since the last press, or the click would be ignored.
    Frames(31);
    mouse_.Click(app_.GameScreen().view->tipButton->Object());
  }
  // The cast tells this notice from other popups; the visibility check comes first, so a hidden
  // popup doesn't count.
  bool NoticeShows() const {
    return Popups().IsPopupVisible() &&
           dynamic_cast<game::NoWinningMovesPopup*>(Popups().GetCurrentPopup()) != nullptr;
  }
  void ClickNotice(const char* part) {
    Frames(31);
    engine::SceneObject* button = app_.GetRuntime().GetScene().Find(part);
    ASSERT_NE(button, nullptr) << part;
    mouse_.Click(*button);
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

// Guards the two constants: if the solver's search changed, the seed or the budget might no longer
// fit, and this test would say so directly.
TEST_F(LostPositionNoticeTest, TheDealIsLostAndTheUndecidedBudgetIsTooSmallForIt) {
  const game::solver::SolverState deal = game::solver::SolverDeal::FromSeed(LOST_SEED);
  EXPECT_EQ(game::solver::KlondikeSolver(game::DrawMode::ONE).Solve(deal).verdict,
            game::solver::SolverVerdict::LOST);
  EXPECT_EQ(game::solver::KlondikeSolver(game::DrawMode::ONE, TOO_SMALL_BUDGET).Solve(deal).verdict,
            game::solver::SolverVerdict::UNKNOWN);
}

TEST_F(LostPositionNoticeTest, OnAProvedLossTheTipTellsSoAndItsNewGameDealsAnother) {
  ASSERT_TRUE(WaitForTheAnswer());
  EXPECT_TRUE(Watch().IsTableLost());
  PressTip();
  ASSERT_TRUE(NoticeShows());
  const game::GameStrings& strings = game::GameStringsLoader::GetGameStrings();
  engine::SceneObject* title = app_.GetRuntime().GetScene().Find("YesNo Popup Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Get<engine::ui::Text>()->GetText(), strings.NoWinningMovesRemain);
  ClickNotice("YesNo Popup Positive");
  EXPECT_FALSE(Popups().IsPopupVisible());
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  EXPECT_NE(game::Deck::GameSeed(), LOST_SEED) << "a new deal";
}

TEST_F(LostPositionNoticeTest, ItsUndoTakesTheLastMoveBackAndTheTableIsAskedAboutAgain) {
  Frames(31);
  // The table after a draw from a lost deal is still lost, as a win from there would be a win from
  // the deal itself.
  mouse_.PressKey(SDLK_d);
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  ASSERT_EQ(app_.Table().tableSpots->waste->Object().GetTransform().ChildCount(), 1u) << "one card drawn";
  ASSERT_TRUE(WaitForTheAnswer());
  ASSERT_TRUE(Watch().IsTableLost());
  PressTip();
  ASSERT_TRUE(NoticeShows());
  // On this popup the negative button is the undo.
  ClickNotice("YesNo Popup Negative");
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  EXPECT_EQ(app_.Table().tableSpots->waste->Object().GetTransform().ChildCount(), 0u) << "the draw undone";
  EXPECT_EQ(game::Deck::GameSeed(), LOST_SEED);
  ASSERT_TRUE(WaitForTheAnswer());
  EXPECT_TRUE(Watch().IsTableLost()) << "the deal as dealt, asked about again";
}

TEST_F(LostPositionNoticeTest, AnUndecidedTableGetsTheTipAsEver) {
  auto& small = app_.GetRuntime()
                    .GetScene()
                    .CreateObject("Small Watch")
                    .AddComponent<game::solver::LostPositionWatch>(app_.Match(), *app_.Table().tableSpots,
                                                                    TOO_SMALL_BUDGET);
  // Swapped before the wait, so that the wait is for this watch; undecided isn't lost, so the tip
  // button behaves as usual.
  Events().lostPositionWatch = &small;
  ASSERT_TRUE(WaitForTheAnswer());
  EXPECT_FALSE(small.IsTableLost());
  PressTip();
  EXPECT_FALSE(NoticeShows());
}

}  // namespace
