/*
 * Opens the statistics screen from the main screen over two stored victories, and checks the nine
 * values it shows, the reset with its question, and the ways out. SetUp stores the victories
 * before it opens the screen, so each test begins with the screen open and filled. Values gives
 * the texts in a fixed order that the expected lists repeat, so a row that is added or moved has
 * to change in both places.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scoring/StatsHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/screens/stats/StatsScreenEvents.h"
#include "game/screens/stats/StatsScreenViewHandler.h"
#include "game/settings/Stats.h"
#include "game/table/MatchResults.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The statistics screen, opened with the mouse from the main screen, over stored victories.
class StatsScreenTest : public ::testing::Test {
 protected:
  StatsScreenTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  void SetUp() override {
    game::MatchResults won;
    won.CurrentMovements = 120;
    won.CurrentTime = "03:20";
    won.CurrentScore = 900;
    won.TimeBasedBonus = 100;
    // Both victories carry two undos and no other help, so the wins without undo stay at 0 while
    // those without the wand and without a tip come to 2.
    won.TotalUndos = 2;
    game::StatsHandler::SaveVictory(won);
    // The second victory is better in movements and time, 101 against 120 and 02:05 against 03:20,
    // so both bests must come from it and not from the first one stored.
    won.CurrentMovements = 101;
    won.CurrentTime = "02:05";
    game::StatsHandler::SaveVictory(won);
    ASSERT_TRUE(scenario::WaitForMainScreen(app_));
    mouse_.Click(app_.MainScreen().statsButton->Object());
    Seconds(1.0);
    ASSERT_TRUE(Screen().ActiveInHierarchy()) << "the statistics button opens the screen";
  }

  game::StatsScreenViewHandler& View() const { return *app_.StatsScreen().view; }
  engine::SceneObject& Screen() const { return app_.Screens().Screen(game::ScreenID::STATS); }
  game::PopupHandler& Popups() const { return *app_.Popups().handler; }
  // Whole frames at 60 a second; the added half keeps a product just under a whole number from
  // losing one. 1.0 gives 60 frames and 0.6 gives 36.
  void Seconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) mouse_.StepFrame();
  }
  // Every value as it shows, in the order of the rows.
  std::vector<std::string> Values() const {
    const game::StatsScreenViewHandler& v = View();
    std::vector<std::string> values;
    for (const engine::ui::Text* text :
         {v.victories, v.bestTime, v.TotalTime, v.averageTime, v.fewestMovements, v.victoriesWithoutUndo,
          v.victoriesWithoutMagicWand, v.victoriesWithoutTip, v.bestScore})
      values.push_back(text->GetText());
    return values;
  }
  // Presses a button of the open question, found by its object name. The wait before it keeps the
  // click apart from the one that raised the question, and the wait after it lets the answer take
  // effect before the values are read. Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a
  // failed ASSERT ends only this helper.
  void Answer(const char* button) {
    Seconds(0.6);
    engine::SceneObject* answer = app_.GetRuntime().GetScene().Find(button);
    ASSERT_NE(answer, nullptr);
    mouse_.Click(*answer);
    Seconds(0.6);
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(StatsScreenTest, ShowsTheStoredStatisticsWithTheirLabels) {
  const game::Stats stats = game::StatsHandler::GetStats();
  // The counts and the fewest movements are written out. The times and the best score come from
  // the handler, as the point here is that they show as stored.
  EXPECT_EQ(Values(), (std::vector<std::string>{"2", stats.BestTime, stats.TotalTime, stats.AverageTime,
                                                "101", "0", "2", "2", std::to_string(stats.BestGameScore)}));
  EXPECT_EQ(stats.BestTime, "02:05") << "times as stored";
  EXPECT_FALSE(View().victoriesWithoutMagicWandLabel->GetText().empty());
  EXPECT_FALSE(View().resetStatsLabel->GetText().empty());
}

TEST_F(StatsScreenTest, ResetThenNoKeepsTheValuesAndYesClearsThemAtOnce) {
  const std::vector<std::string> before = Values();
  mouse_.Click(app_.StatsScreen().resetButton->Object());
  ASSERT_TRUE(Popups().IsPopupVisible());
  ASSERT_NO_FATAL_FAILURE(Answer("YesNo Popup Negative"));
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(game::StatsHandler::GetStats().Victories, 2);

  mouse_.Click(app_.StatsScreen().resetButton->Object());
  ASSERT_TRUE(Popups().IsPopupVisible());
  ASSERT_NO_FATAL_FAILURE(Answer("YesNo Popup Positive"));
  // A default Stats supplies the texts of the cleared times, so their format is not repeated here.
  const game::Stats cleared;
  EXPECT_EQ(Values(), (std::vector<std::string>{"0", cleared.BestTime, cleared.TotalTime, cleared.AverageTime,
                                                "0", "0", "0", "0", "0"}));
  EXPECT_EQ(game::StatsHandler::GetStats().Victories, 0);
  EXPECT_TRUE(Screen().ActiveInHierarchy()) << "the screen stays after the reset";
}

TEST_F(StatsScreenTest, TheCloseButtonAndTheBackKeyBothLeaveTheMainScreenAlone) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    if (backKey) {
      mouse_.PressKey(SDLK_ESCAPE);
    } else {
      mouse_.Click(app_.StatsScreen().closeButton->Object());
    }
    ASSERT_TRUE(scenario::WaitForMainScreen(app_));
    EXPECT_FALSE(Screen().ActiveSelf());
    // Opens the screen again for the next pass, and shows that the main screen still takes clicks
    // after each way out.
    mouse_.Click(app_.MainScreen().statsButton->Object());
    Seconds(1.0);
    ASSERT_TRUE(Screen().ActiveInHierarchy());
  }
}

// The back key closes the screen also with the reset question up; the question goes with it unanswered,
// and the main screen's own back key then works as ever.
TEST_F(StatsScreenTest, TheBackKeyWithTheResetQuestionUpClosesBothAndClearsNothing) {
  mouse_.Click(app_.StatsScreen().resetButton->Object());
  ASSERT_TRUE(Popups().IsPopupVisible());
  // Lets the question settle, so that the back key is a press of its own and not one right behind
  // the click.
  Seconds(0.6);
  mouse_.PressKey(SDLK_ESCAPE);
  ASSERT_TRUE(scenario::WaitForMainScreen(app_));
  EXPECT_FALSE(Screen().ActiveSelf());
  EXPECT_FALSE(Popups().IsPopupVisible()) << "no reset question left over the main screen";
  EXPECT_EQ(game::StatsHandler::GetStats().Victories, 2);

  // Keeps this back key apart from the one that closed the screen.
  Seconds(0.6);
  mouse_.PressKey(SDLK_ESCAPE);
  Seconds(0.6);
  EXPECT_TRUE(Popups().IsPopupVisible()) << "the main screen's back key asks to quit";
  EXPECT_EQ(game::StatsHandler::GetStats().Victories, 2);
}

}  // namespace
