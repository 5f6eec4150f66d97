#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemLocale.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scoring/StatsHandler.h"
#include "game/screens/IGameScreenEvents.h"
#include "game/screens/endgame/EndGameScreenEvents.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/stats/StatsScreenViewHandler.h"
#include "game/table/EndOfMatchPresenter.h"
#include "game/table/GameHandler.h"
#include "tests/e2e/ScreenShapes.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/e2e/WonTable.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using e2e::Language;
using e2e::Shape;
using e2e::SHAPES;

// The real game screen but for the auto-complete offer: a table whose cards are put home at once looks
// auto-completable for a frame before the win is seen, which a played match never shows.
class OnlyTheWinIsSeen : public game::IGameScreenEvents {
 public:
  explicit OnlyTheWinIsSeen(game::IGameScreenEvents& real) : real_(real) {}
  void ShowNoMoreTips() override { real_.ShowNoMoreTips(); }
  void ShowNoMoreValidMovesMagicWand() override { real_.ShowNoMoreValidMovesMagicWand(); }
  void ShowNoMoreMovementsToUndo() override { real_.ShowNoMoreMovementsToUndo(); }
  void ShowAutoCompletePopup() override {}
  void OnEndGame(std::function<void()> animationStartAction,
                 std::function<void()> animationEndAction) override {
    real_.OnEndGame(std::move(animationStartAction), std::move(animationEndAction));
  }

 private:
  game::IGameScreenEvents& real_;
};

// Far enough into a celebration that its cards are on their way.
constexpr double CELEBRATION_SECONDS = 1.2;

// The end-of-match screen in a real window, in a language, at a phone's, a tablet's and a desktop's size,
// with the new-record stamp and without it, over the celebrations, one deal dealt again after each. The
// panel must stay on the screen and leave the celebration showing round it.
class EndGameScreenWindowTest : public ::testing::TestWithParam<Language> {
 protected:
  EndGameScreenWindowTest() {
    engine::SystemLocale::OverrideForTest(GetParam().language);
    app_ = std::make_unique<VelmoraApp>(scenario::WindowOptions(folder_.Path() / "preferences.db"));
    mouse_ = std::make_unique<scenario::ScenarioMouse>(*app_);
  }
  ~EndGameScreenWindowTest() override {
    mouse_.reset();
    app_.reset();
    engine::SystemLocale::OverrideForTest(std::nullopt);
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) mouse_->StepFrame();
  }
  void Resize(glm::ivec2 size) {
    SDL_SetWindowSize(app_->GetRuntime().GetWindow()->Handle(), size.x, size.y);
    for (int frame = 0; frame < 600 && app_->GetRuntime().Device().DrawableSize() != size; ++frame) Frames(1);
    ASSERT_EQ(app_->GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
    Frames(3);
  }
  // Inside the screen, and small enough that a good part of the table shows round it.
  void ExpectCompactPanel() {
    const engine::ui::Rect panel =
        engine::ui::RectTransform::Of(*app_->GetRuntime().GetScene().Find("Panel", true)).ScreenRect();
    const glm::vec2 screen(app_->GetRuntime().Device().DrawableSize());
    EXPECT_GE(panel.min.x, 0.0f);
    EXPECT_GE(panel.min.y, 0.0f);
    EXPECT_LE(panel.Max().x, screen.x);
    EXPECT_LE(panel.Max().y, screen.y);
    EXPECT_LE(panel.size.x * panel.size.y, 0.7f * screen.x * screen.y) << "the panel hides the celebration";
    // A wide screen's table is a column in the middle: the panel stands in the felt beside it.
    if (screen.x > screen.y * 4.0f / 3.0f) {
      EXPECT_LE(panel.Max().x, 0.34f * screen.x);
    }
  }
  // The match won at once, every card put home as a played win leaves the table: the match controller sees
  // the win and brings in the results. Under them each celebration is played in turn (the table won again
  // for each) and pictured, then the screen is left by Restart. With `record`, no best game is stored, so
  // that this one beats it; otherwise one too good to beat.
  void WinOver(const std::vector<const e2e::Celebration*>& celebrations, bool record, const Shape& shape) {
    game::StatsHandler::ClearStats();
    if (!record) {
      game::MatchResults unbeatable;
      unbeatable.CurrentMovements = 60;
      unbeatable.CurrentTime = "01:10";
      unbeatable.CurrentScore = 100000;
      game::StatsHandler::SaveVictory(unbeatable);
    }
    VelmoraApp& app = *app_;
    e2e::PutEveryCardHome(app, [this] { Frames(1); });
    // The controller hands the win over a moment after the last card lands: until then the seeded
    // celebrations are taken out of its hands, so that it does not pick one at random.
    game::IEndGameAnimation* random = app.Match().endGameAnimation;
    app.Match().endGameAnimation = nullptr;
    const bool shown = mouse_->WaitForEndGameScreen();
    app.Match().endGameAnimation = random;
    ASSERT_TRUE(shown) << "the won table brought no results";
    for (const e2e::Celebration* celebration : celebrations) {
      SCOPED_TRACE(celebration->name);
      if (celebration != celebrations.front()) e2e::PutEveryCardHome(app, [this] { Frames(1); });
      e2e::EndGame(app).StartCelebration(celebration->celebration, *app.Table().deck,
                                         *app.Table().tableSpots);
      const double started = engine::Time::SinceStart();
      while (engine::Time::SinceStart() - started < CELEBRATION_SECONDS) Frames(1);
      Save(std::string(celebration->name) + (record ? "-record" : "-no-record"), shape);
      ExpectCompactPanel();
      EXPECT_EQ(app.GetRuntime().GetScene().Find("New Record", true)->ActiveInHierarchy(), record);
      EXPECT_TRUE(celebration->playing(e2e::EndGame(app), *app.Table().deck)) << "another celebration plays";
    }
    ASSERT_TRUE(mouse_->LeaveEndGameScreenBy(app.EndGameScreen().restartButton->Object()));
  }
  void Save(const std::string& what, const Shape& shape) {
    e2e::SaveScreenshot(*app_, "endgame-screen-" + what + "-" + GetParam().code + "-" + shape.name + ".png");
  }

  engine::TemporaryFolder folder_;
  std::unique_ptr<VelmoraApp> app_;
  std::unique_ptr<scenario::ScenarioMouse> mouse_;
};

TEST_P(EndGameScreenWindowTest, WithAndWithoutARecordOverTheCelebrationsAtThreeSizes) {
  VelmoraApp& app = *app_;
  ASSERT_TRUE(scenario::PlayFromMainScreen(app));
  OnlyTheWinIsSeen realGameScreen(*app.GameScreen().events);
  app.Match().gameScreenEvents = &realGameScreen;
  const auto& all = e2e::Celebrations();
  const bool english = std::string(GetParam().code) == "en";
  for (std::size_t shape = 0; shape < std::size(SHAPES); ++shape) {
    SCOPED_TRACE(SHAPES[shape].name);
    ASSERT_NO_FATAL_FAILURE(Resize(SHAPES[shape].size));
    // English pictures every celebration at every size; German, whose longer words are what it adds, two
    // a size, in turn.
    std::vector<const e2e::Celebration*> withRecord{&all[0], &all[1], &all[2]};
    std::vector<const e2e::Celebration*> withoutRecord{&all[3], &all[4]};
    if (!english) {
      withRecord = {&all[(2 * shape) % all.size()]};
      withoutRecord = {&all[(2 * shape + 1) % all.size()]};
    }
    ASSERT_NO_FATAL_FAILURE(WinOver(withRecord, true, SHAPES[shape]));
    ASSERT_NO_FATAL_FAILURE(WinOver(withoutRecord, false, SHAPES[shape]));
  }
  app.Match().gameScreenEvents = app.GameScreen().events;
}

// The statistics screen over the main screen, with two victories stored and after the reset.
TEST_P(EndGameScreenWindowTest, TheStatisticsBeforeAndAfterAResetAtThreeSizes) {
  VelmoraApp& app = *app_;
  game::MatchResults won;
  won.CurrentMovements = 118;
  won.CurrentTime = "03:12";
  won.CurrentScore = 1650;
  won.TimeBasedBonus = 240;
  game::StatsHandler::SaveVictory(won);
  game::StatsHandler::SaveVictory(won);
  ASSERT_TRUE(scenario::WaitForMainScreen(app));
  mouse_->Click(app.MainScreen().statsButton->Object());
  Frames(40);
  engine::SceneObject& panel = *app.GetRuntime().GetScene().Find("Stats Panel", true);
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    ASSERT_NO_FATAL_FAILURE(Resize(shape.size));
    e2e::SaveScreenshot(app, std::string("stats-screen-") + GetParam().code + "-" + shape.name + ".png");
    const engine::ui::Rect rect = engine::ui::RectTransform::Of(panel).ScreenRect();
    const glm::vec2 screen(app.GetRuntime().Device().DrawableSize());
    EXPECT_GE(rect.min.y, 0.0f);
    EXPECT_LE(rect.Max().y, screen.y);
  }
  Frames(30);
  mouse_->Click(app.StatsScreen().resetButton->Object());
  Frames(40);
  mouse_->Click(*app.GetRuntime().GetScene().Find("YesNo Popup Positive"));
  Frames(40);
  e2e::SaveScreenshot(app, std::string("stats-screen-reset-") + GetParam().code + ".png");
  EXPECT_EQ(app.StatsScreen().view->victories->GetText(), "0");
}

INSTANTIATE_TEST_SUITE_P(Languages, EndGameScreenWindowTest,
                         ::testing::Values(Language{"en", engine::SystemLanguage::ENGLISH},
                                           Language{"de", engine::SystemLanguage::GERMAN}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
