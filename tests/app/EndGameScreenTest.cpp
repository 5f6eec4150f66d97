/*
 * Checks the end-of-match screen by two routes: a match won move by move with the mouse, and
 * results handed straight to EndOfMatchPresenter. The first route covers leaving the screen by New
 * Game, by the back key and by two presses in quick succession, along with what that does to the
 * match, the saved game, the statistics and the music. The second covers the score's count-up and
 * the record mark. A last test reloads the labels with empty texts and needs no match.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/VelmoraApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/input/InputChecker.h"
#include "game/localization/GameStringsLoader.h"
#include "game/resources/SongRepository.h"
#include "game/scoring/StatsHandler.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/endgame/EndGameScreenEvents.h"
#include "game/screens/endgame/EndGameScreenViewHandler.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/settings/Preferences.h"
#include "game/table/EndOfMatchPresenter.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The end-of-match screen over a won match, reached from the main screen's Play.
class EndGameScreenTest : public ::testing::Test {
 protected:
  // The members are built in declaration order: the folder before the app that keeps its
  // preferences there, the app before the mouse that drives it.
  EndGameScreenTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  game::EndGameScreenViewHandler& View() const { return *app_.EndGameScreen().view; }
  engine::SceneObject& Screen() const { return app_.Screens().Screen(game::ScreenID::END_GAME); }
  // Also looked up while hidden, since the record test expects it inactive after a deal.
  engine::SceneObject& Stamp() { return *app_.GetRuntime().GetScene().Find("New Record", true); }
  void Seconds(double seconds) {
    // Sixty frames make a second, and the added half rounds to the nearest frame: 0.2 gives 12 and
    // 1.5 gives 90, even if the product falls a hair short of the whole number.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) mouse_.StepFrame();
  }

  // The winning line played with the mouse, up to the end-of-match screen taking presses.
  void WinTheLine() {
    // Has to exist before Play is pressed, so that the match is dealt for the line, and it lasts
    // until the helper returns.
    const scenario::WinningLineDeal deal(scenario::TheWinningLine());
    ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
    for (const scenario::Move& move : scenario::TheWinningLine().moves) ASSERT_TRUE(mouse_.Play(move));
    ASSERT_TRUE(mouse_.WaitForEndGameScreen());
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(EndGameScreenTest, AWonMatchEndsOnTheScreenWithItsResultsAndNewGameDealsTheNext) {
  // A fatal failure inside the helper returns only from the helper; this wrapper stops the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(WinTheLine());
  EXPECT_TRUE(Screen().ActiveInHierarchy());
  EXPECT_FALSE(game::InputChecker::Shared().IsCardInputAvailable()) << "the cards stay shut while it shows";
  const game::Stats stats = game::StatsHandler::GetStats();
  EXPECT_EQ(View().currentGameMovementsText->GetText(), std::to_string(stats.BestGameMovements))
      << "the first victory is also the best";
  EXPECT_FALSE(View().currentGameTimeText->GetText().empty());
  EXPECT_EQ(View().youWinLabel->GetText(), game::GameStringsLoader::GetGameStrings().YouWin);

  ASSERT_TRUE(mouse_.DealFromEndGameScreen());
  EXPECT_FALSE(Screen().ActiveSelf());
  EXPECT_TRUE(app_.Match().Object().ActiveSelf());
  EXPECT_EQ(app_.Screens().navigator->CurrentScreen(), game::ScreenID::GAME);
  EXPECT_TRUE(game::InputChecker::Shared().IsCardInputAvailable()) << "the new deal takes the cards";
}

TEST_F(EndGameScreenTest, TheBackKeyLeavesForTheMainScreenWithTheMatchGoneAndOneMoreVictory) {
  ASSERT_NO_FATAL_FAILURE(WinTheLine());
  // Read before leaving, so that a second count on the way home would show as a difference.
  const int victories = game::StatsHandler::GetStats().Victories;
  EXPECT_EQ(victories, 1);
  mouse_.PressKey(SDLK_ESCAPE);
  ASSERT_TRUE(scenario::WaitForMainScreen(app_));
  EXPECT_FALSE(app_.Match().Object().ActiveSelf());
  EXPECT_FALSE(engine::PreferenceStore::Current().HasKey(game::Preferences::SAVED_GAME));
  EXPECT_EQ(game::StatsHandler::GetStats().Victories, victories) << "counted once, at the win";
  Seconds(1.0);  // past the music's fade
  const engine::AudioSource* music = game::SongRepository::GetAudioSource();
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(EndGameScreenTest, TwoPressesWithinTheIntervalActOnlyOnce) {
  ASSERT_NO_FATAL_FAILURE(WinTheLine());
  mouse_.Click(app_.EndGameScreen().restartButton->Object());
  Seconds(0.2);
  // Exit would take the player home; inside the interval it is not heard.
  app_.EndGameScreen().events->OnExitGameButtonClick();
  Seconds(1.5);
  EXPECT_EQ(app_.Screens().navigator->CurrentScreen(), game::ScreenID::GAME);
  EXPECT_TRUE(app_.Match().Object().ActiveSelf()) << "restarted, not left";
  EXPECT_FALSE(Screen().ActiveSelf());
}

// The results as the match controller hands them over, straight onto the screen.
TEST_F(EndGameScreenTest, TheScoreCountsUpByTheBonusAndOnlyABeatenBestStampsTheRecord) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  // The record needs score plus bonus to exceed the best, not just reach it: 700 + 0 beats 500,
  // 600 + 150 only equals 750, 600 + 151 = 751 beats it, and 100 + 20 stays below 900.
  const struct {
    const char* name;
    int currentScore;
    int bonus;
    int bestScore;
    bool record;
  } cases[] = {
      {"no bonus, no count-up", 700, 0, 500, true},
      {"score and bonus equal to the best", 600, 150, 750, false},
      {"beaten by one", 600, 151, 750, true},
      {"below the best", 100, 20, 900, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::MatchResults results;
    results.CurrentScore = c.currentScore;
    results.TimeBasedBonus = c.bonus;
    results.BestGameScore = c.bestScore;
    results.CurrentTime = "01:02";
    results.BestGameTime = "00:59";
    game::EndOfMatchPresenter::Show({app_.GameScreen().events, app_.EndGameScreen().events, nullptr}, results,
                                    *app_.Table().deck, *app_.Table().tableSpots, this);
    mouse_.StepFrame();
    EXPECT_EQ(View().currentGameScoreText->GetText(), std::to_string(c.currentScore))
        << "at the show's start";
    EXPECT_EQ(View().bonusScore->GetText(), std::to_string(c.bonus));
    EXPECT_EQ(View().currentGameTimeText->GetText(), "01:02") << "as stored";
    Seconds(0.6);  // the slide in, and part of the count
    // With a bonus the label is somewhere between start and total here, so only the case without
    // one has a value to check.
    if (c.bonus == 0) {
      EXPECT_EQ(View().currentGameScoreText->GetText(), std::to_string(c.currentScore));
    }
    // About 1.6 seconds after the show began the count is over: 600 with a bonus of 151 reads 751.
    Seconds(1.0);
    EXPECT_EQ(View().currentGameScoreText->GetText(), std::to_string(c.currentScore + c.bonus));
    EXPECT_EQ(Stamp().ActiveInHierarchy(), c.record);
    // Closes the screen, so the next case starts from a running match again.
    ASSERT_TRUE(mouse_.DealFromEndGameScreen());
    EXPECT_FALSE(Stamp().ActiveInHierarchy()) << "the mark goes with the screen";
  }
}

TEST_F(EndGameScreenTest, AnEmptyMovesTextStillFillsTheLabelsAfterItAndLogsOnce) {
  // A marker that tells a label set to empty from one never reached.
  View().timeLabel->SetText("stale");
  View().newGameButtonText->SetText("stale");
  game::GameStringsLoader::Reset();  // every text empty, the moves text among them
  // Cleared after the reset, so only warnings from the two loads are counted; one warning from two
  // loads shows that it isn't repeated.
  engine::Log::ClearCaptured();
  View().LoadStaticTexts();
  View().LoadStaticTexts();
  EXPECT_EQ(View().movementsLabel->GetText(), "Movements") << "the key stands in";
  EXPECT_EQ(View().timeLabel->GetText(), "");
  EXPECT_EQ(View().newGameButtonText->GetText(), "");
  int warnings = 0;
  for (const engine::Log::Line& line : engine::Log::Captured())
    warnings += line.text.find("There is no first letter") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
