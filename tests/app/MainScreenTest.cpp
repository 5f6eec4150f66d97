/*
 * Runs the whole app headless and drives its main screen with a scripted mouse and keyboard, then
 * checks what the screen shows, what is stored and what a restart brings back. Each test calls
 * Launch first, as there is no app or mouse before it; a second call is the restart, on the same
 * preferences file. Input is sent once the main screen is up or the table rests, and results are
 * read from the view, the preferences or the stored match.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <filesystem>
#include <memory>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/LocalClock.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/controls/UIDrawModeSelector.h"
#include "game/screens/main/MainScreenViewHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/Preferences.h"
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

// The app as it opens, on a store of the test's own that outlives each app made on it.
class MainScreenTest : public ::testing::Test {
 protected:
  // The forced hour is set through a static call, so it would outlast the test that set it and
  // reach later ones in the same process.
  ~MainScreenTest() override { engine::LocalClock::OverrideHourForTest(std::nullopt); }

  VelmoraApp& Launch() {
    // The old app goes before the new one is built; assigning alone would build the new one first,
    // with both on the same preferences file. References taken from an earlier Launch are dead
    // after this line.
    app_.reset();
    app_ = std::make_unique<VelmoraApp>(scenario::HeadlessOptions(folder_.Path() / "preferences.db"));
    mouse_ = std::make_unique<scenario::ScenarioMouse>(*app_);
    return *app_;
  }
  game::MainScreenViewHandler& View() const { return *app_->MainScreen().view; }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) mouse_->StepFrame();
  }

  // Declared first so that it is destroyed last, after the app that keeps its file in it.
  engine::TemporaryFolder folder_;
  std::unique_ptr<VelmoraApp> app_;
  std::unique_ptr<scenario::ScenarioMouse> mouse_;
};

TEST_F(MainScreenTest, AFirstStartShowsDrawOneWithoutVegasAndPlayDealsWithoutAsking) {
  VelmoraApp& app = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(app));
  EXPECT_TRUE(View().drawModeSelector->drawOneSelector->Enabled());
  EXPECT_FALSE(View().drawModeSelector->drawThreeSelector->Enabled());
  EXPECT_FALSE(View().vegasToggle->Enabled());
  mouse_->Click(app.MainScreen().playButton->Object());
  EXPECT_FALSE(app.Popups().handler->IsPopupVisible());
  EXPECT_TRUE(scenario::WaitUntilAtRest(app)) << "a new match is dealt";
}

TEST_F(MainScreenTest, TheVegasSwitchIsStoredAndShownAfterARestart) {
  {
    // The inner block ends this reference before the second Launch destroys the app behind it.
    VelmoraApp& app = Launch();
    ASSERT_TRUE(scenario::WaitForMainScreen(app));
    mouse_->Click(View().vegasToggle->Object());
    EXPECT_TRUE(game::Preferences::IsVegasModeEnabled());
  }
  VelmoraApp& again = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(again));
  EXPECT_TRUE(View().vegasToggle->Enabled());
}

TEST_F(MainScreenTest, TheLookFollowsTheHourOfThePlayersClock) {
  // Night runs from 18 through midnight to 3, so the hours lie on both sides of each edge: 17 and
  // 18, 3 and 4. A single range such as "from 18 and below 4" holds for no hour and would fail at
  // 23 and 0.
  const struct {
    int hour;
    bool night;
  } cases[] = {{17, false}, {18, true}, {23, true}, {0, true}, {3, true}, {4, false}, {12, false}};
  for (const auto& c : cases) {
    engine::LocalClock::OverrideHourForTest(c.hour);
    Launch();
    Frames(2);
    EXPECT_EQ(View().cityNightWindows->Object().ActiveSelf(), c.night) << c.hour << ":00";
    const engine::Color sky = View().screenBackground->GetColor();
    const engine::Color expected = c.night ? View().nightThemeColor : View().morningThemeColor;
    // Blue stands for the whole colour here, so the two theme colours have to differ in blue for
    // this to tell them apart.
    EXPECT_FLOAT_EQ(sky.b, expected.b) << c.hour << ":00";
  }
}

TEST_F(MainScreenTest, ASecondDrawModePressWithinHalfASecondIsIgnored) {
  VelmoraApp& app = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(app));
  mouse_->Click(app.MainScreen().drawThreeButton->Object());
  EXPECT_EQ(game::Preferences::GetSavedDrawMode(), game::DrawMode::THREE);
  // At 60 frames a second this is about 0.17 s, well inside the half second.
  Frames(10);
  mouse_->Click(app.MainScreen().drawOneButton->Object());
  EXPECT_EQ(game::Preferences::GetSavedDrawMode(), game::DrawMode::THREE);
  // An ignored press must leave the view alone as well as the store.
  EXPECT_TRUE(View().drawModeSelector->drawThreeSelector->Enabled());
  EXPECT_EQ(View().drawThreeModeText->GetColor().r, View().chosenModeTextColor.r) << "ink on the highlight";
  EXPECT_EQ(View().drawOneModeText->GetColor().r, View().otherModeTextColor.r);
  // At least 40 frames have now passed since the press that counted, about 0.67 s, so the same
  // click is taken.
  Frames(30);
  mouse_->Click(app.MainScreen().drawOneButton->Object());
  EXPECT_EQ(game::Preferences::GetSavedDrawMode(), game::DrawMode::ONE);
}

TEST_F(MainScreenTest, ALanguageWithoutALogoTakesTheEnglishOne) {
  Launch();
  EXPECT_EQ(View().GetLogoResourcePath(engine::SystemLanguage::JAPANESE),
            View().GetLogoResourcePath(engine::SystemLanguage::ENGLISH));
  // Without this, a path that was English for every language would pass.
  EXPECT_NE(View().GetLogoResourcePath(engine::SystemLanguage::GERMAN),
            View().GetLogoResourcePath(engine::SystemLanguage::ENGLISH));
}

TEST_F(MainScreenTest, PlayWithAStoredMatchThenNoDealsANewOneAndTheStoredOneIsGone) {
  {
    VelmoraApp& app = Launch();
    ASSERT_TRUE(scenario::PlayFromMainScreen(app));
    // One draw marks the stored match with a movement count of 1.
    mouse_->PressKey(SDLK_d);
    ASSERT_TRUE(mouse_->WaitUntilAtRest());
    ASSERT_EQ(app.Match().GetStoredMatch()->Movements, 1);
  }
  VelmoraApp& again = Launch();
  ASSERT_TRUE(scenario::PlayFromMainScreen(again, scenario::StoredMatchAnswer::NEW_MATCH));
  // Headless runs deal from a fixed start, so the new deal may be the old one's: what tells them apart is
  // the draw the stored match had.
  EXPECT_TRUE(again.Table().tableSpots->waste->GetAllAttachedCards().empty());
  const std::optional<game::SavedGame> stored = again.Match().GetStoredMatch();
  ASSERT_TRUE(stored.has_value()) << "the new match is stored as it rests";
  EXPECT_EQ(stored->GameSeed, game::Deck::GameSeed());
  // As the seeds may be equal, the count going from 1 back to 0 shows that the record was
  // replaced.
  EXPECT_EQ(stored->Movements, 0);
}

TEST_F(MainScreenTest, EnterPressesPlayAndInTheStoredMatchQuestionResumes) {
  // Kept outside the block because the first app is gone when the counts are compared.
  int moves = 0;
  {
    VelmoraApp& app = Launch();
    ASSERT_TRUE(scenario::WaitForMainScreen(app));
    mouse_->PressKey(SDLK_RETURN);
    ASSERT_TRUE(scenario::WaitUntilAtRest(app)) << "Enter on the main screen plays";
    mouse_->PressKey(SDLK_d);
    ASSERT_TRUE(mouse_->WaitUntilAtRest());
    moves = app.Match().GetStoredMatch()->Movements;
  }
  VelmoraApp& again = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(again));
  mouse_->PressKey(SDLK_RETURN);
  ASSERT_TRUE(again.Popups().handler->IsPopupVisible()) << "a stored match is offered";
  // 31 frames are about 0.52 s, so the second Enter falls outside a half-second hold on input.
  Frames(31);
  mouse_->PressKey(SDLK_RETURN);
  ASSERT_TRUE(scenario::WaitUntilAtRest(again));
  EXPECT_EQ(again.Match().GetStoredMatch()->Movements, moves) << "resumed";
}

TEST_F(MainScreenTest, TheBackKeyAsksToQuitAndAgainClosesTheQuestion) {
  VelmoraApp& app = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(app));
  mouse_->PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(app.Popups().handler->IsPopupVisible());
  Frames(31);
  mouse_->PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(app.Popups().handler->IsPopupVisible());
  EXPECT_FALSE(app.GetRuntime().QuitRequested()) << "closing the question is no answer";
}

}  // namespace
