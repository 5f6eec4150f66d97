/*
 * Exercises the buttons, keys and labels of the match screen after SetUp has opened a match. Some
 * tests call the view or the events directly to reach a state at once; the others click or press
 * keys and then read the recorded movements, the popups and the screen. A press too soon after the
 * last is ignored, so the tests let 31 frames pass between popup steps, and tool uses are followed
 * by a wait for the table to rest.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>

#include "app/VelmoraApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/resources/SongRepository.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/rules/PlayerMovementType.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/game/GameScreenViewHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/Preferences.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A match opened from the main screen's Play, with the mouse on the head-up display's buttons.
class GameScreenTest : public ::testing::Test {
 protected:
  GameScreenTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  // A fatal failure here keeps the test body from running, so each test can count on an open
  // match.
  void SetUp() override { ASSERT_TRUE(scenario::PlayFromMainScreen(app_)); }

  game::GameScreenViewHandler& View() const { return *app_.GameScreen().view; }
  game::GameScreenEvents& Events() const { return *app_.GameScreen().events; }
  game::PopupHandler& Popups() const { return *app_.Popups().handler; }
  // Counts the recorded movements of one type, which is how a test tells a press that acted from
  // one that was ignored.
  std::size_t Uses(game::PlayerMovementType type) const {
    return app_.Table().playerMovementHandler->GetAllMovements(type).size();
  }
  // At sixty frames a second, Frames(31) is about 0.52 seconds, just past the half-second interval
  // between presses.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) mouse_.StepFrame();
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(GameScreenTest, TheMoveLabelIsSingularForNoneAndOneAndPluralFromTwo) {
  const game::GameStrings& strings = game::GameStringsLoader::GetGameStrings();
  const struct {
    int moves;
    const std::string& label;
  } cases[] = {{0, strings.Movement}, {1, strings.Movement}, {2, strings.Movements}, {17, strings.Movements}};
  for (const auto& c : cases) {
    View().UpdateMovementsText(c.moves);
    EXPECT_EQ(View().movementsText->GetText(), std::to_string(c.moves));
    EXPECT_EQ(View().movementsLabelText->GetText(), c.label) << c.moves << " moves";
  }
  // With the display off the update for 5 is dropped, so the text still reads 17 from the last
  // case above.
  View().SetMovementsHUDEnabled(false);
  View().UpdateMovementsText(5);
  EXPECT_EQ(View().movementsText->GetText(), "17")
      << "an edition without the move display keeps it as it was";
  EXPECT_FALSE(View().movementsText->Object().ActiveSelf());
}

TEST_F(GameScreenTest, ResetBringsTheToolsBackFromTheAutoCompleteButton) {
  View().SetAutoCompleteButtonEnabled(true);
  EXPECT_FALSE(View().toolsContainer->ActiveSelf());
  EXPECT_TRUE(View().autoCompleteContainer->ActiveSelf());
  View().ResetHUD();
  EXPECT_TRUE(View().toolsContainer->ActiveSelf());
  EXPECT_FALSE(View().autoCompleteContainer->ActiveSelf());
  EXPECT_EQ(View().scoreText->GetText(), "0");
}

TEST_F(GameScreenTest, ASecondTipPressWithinHalfASecondIsIgnored) {
  mouse_.Click(View().tipButton->Object());
  Frames(22);  // with the click's own two frames, 0.4 s after the first
  mouse_.Click(View().tipButton->Object());
  ASSERT_TRUE(mouse_.WaitUntilAtRest());
  EXPECT_EQ(Uses(game::PlayerMovementType::TIP), 1u);
  mouse_.Click(View().tipButton->Object());
  ASSERT_TRUE(mouse_.WaitUntilAtRest());
  EXPECT_EQ(Uses(game::PlayerMovementType::TIP), 2u) << "a press after the interval counts";
  // Both '-' and '0' sort before '1', so this takes a negative score or zero and refuses any that
  // starts with 1 to 9.
  EXPECT_LT(View().scoreText->GetText().front(), '1') << "each tip costs points";
}

TEST_F(GameScreenTest, AWandPressAfterThreeUsesOnlyCountsThePress) {
  // Waits for rest after each use, so the next press finds the table open; the limit is 3, as the
  // count after the loop shows.
  for (int use = 0; use < game::GameHandler::MAX_MAGIC_WAND_USE; ++use) {
    mouse_.Click(View().magicWandButton->Object());
    ASSERT_TRUE(mouse_.WaitUntilAtRest()) << "use " << use + 1;
  }
  ASSERT_EQ(Uses(game::PlayerMovementType::MAGIC_WAND), 3u);
  EXPECT_EQ(View().magicWandRemainingQuantity->GetText(), "0");
  EXPECT_FLOAT_EQ(View().magicWandImage->GetColor().a, 0.5f) << "drawn at half alpha";
  // Read before the fourth press, which must raise this counter by one without adding a movement.
  const int clicks = app_.Match().MagicWandClicks;
  mouse_.Click(View().magicWandButton->Object());
  ASSERT_TRUE(mouse_.WaitUntilAtRest());
  EXPECT_EQ(app_.Match().MagicWandClicks, clicks + 1);
  EXPECT_EQ(Uses(game::PlayerMovementType::MAGIC_WAND), 3u);
  EXPECT_FALSE(Popups().IsPopupVisible());
}

TEST_F(GameScreenTest, TheBackKeyOnTheAutoCompleteOfferHidesItAndOffersNothingElse) {
  // Raised directly, so the table need not have reached a state where the offer comes by itself.
  Events().ShowAutoCompletePopup();
  ASSERT_TRUE(Popups().IsPopupVisible());
  Frames(31);
  mouse_.PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_FALSE(View().autoCompleteContainer->ActiveSelf()) << "the back key is no answer";
  EXPECT_TRUE(View().toolsContainer->ActiveSelf());

  // Asked again, because an explicit no swaps the tools for the auto-complete button, which the
  // back key above did not.
  Events().ShowAutoCompletePopup();
  Frames(31);
  engine::SceneObject* no = app_.GetRuntime().GetScene().Find("YesNo Popup Negative");
  ASSERT_NE(no, nullptr);
  mouse_.Click(*no);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_TRUE(View().autoCompleteContainer->ActiveSelf()) << "declined, the button takes the tools' place";
}

TEST_F(GameScreenTest, QuittingByTheBackKeyStoresTheMatchStopsTheMusicAndGoesHome) {
  // Draws a card, so the match has a move in it when it is left.
  mouse_.PressKey(SDLK_d);
  ASSERT_TRUE(mouse_.WaitUntilAtRest());
  Frames(31);
  mouse_.PressKey(SDLK_ESCAPE);
  ASSERT_TRUE(Popups().IsPopupVisible()) << "the abandon question";
  Frames(31);
  // Enter answers the question with yes, which stores the match and leads to the main screen.
  mouse_.PressKey(SDLK_RETURN);
  ASSERT_TRUE(scenario::WaitForMainScreen(app_));
  EXPECT_EQ(app_.Screens().navigator->CurrentScreen(), game::ScreenID::MAIN);
  EXPECT_TRUE(engine::PreferenceStore::Current().HasKey(game::Preferences::SAVED_GAME));
  EXPECT_FALSE(app_.Match().Object().ActiveSelf());
  Frames(60);  // past the fade
  const engine::AudioSource* music = game::SongRepository::GetAudioSource();
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->IsPlaying()) << "the music fades out and stops";
}

TEST_F(GameScreenTest, NewGameAndRestartKeysAskFirst) {
  for (const SDL_Keycode key : {SDLK_n, SDLK_r}) {
    // On the second round this also separates R from the Escape that closed the first question.
    Frames(31);
    mouse_.PressKey(key);
    EXPECT_TRUE(Popups().IsPopupVisible()) << SDL_GetKeyName(key);
    Frames(31);
    mouse_.PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(Popups().IsPopupVisible());
    EXPECT_TRUE(scenario::TableAtRest(app_)) << "declined, the match goes on";
  }
}

}  // namespace
