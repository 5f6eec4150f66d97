/*
 * Drives the debug form by key presses over a running match and reads the outcome from static
 * state: the deck's seed and the auto-complete switch. Both tests open the form with F9; Enter
 * then deals the typed seed, while Escape has to leave seed and switch as they were. The form's
 * fields are set directly, while its opening and closing go through keys.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/Deck.h"
#include "game/table/GameDebug.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The debug form over a match of the whole app, with the keys a developer uses on it.
class DebugFormKeyTest : public ::testing::Test {
 protected:
  DebugFormKeyTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")) {}

  game::PopupHandler& Popups() { return *app_.Popups().handler; }

  // Needs the form to hold exactly one input field. A failed assertion returns from this helper
  // alone, so the calling test still runs on.
  void Type(const char* seed) {
    const std::vector<engine::ui::InputField*> fields =
        app_.Popups().gameSeed->CollectInChildren<engine::ui::InputField>();
    ASSERT_EQ(fields.size(), 1u);
    fields.front()->SetText(seed);
  }

  void SwitchAlwaysAutoCompletable() {
    const std::vector<engine::ui::Toggle*> toggles =
        app_.Popups().gameSeed->CollectInChildren<engine::ui::Toggle>();
    ASSERT_EQ(toggles.size(), 1u);
    toggles.front()->SetIsOn(true);
  }

  // Past the user-interface gate's half second since the last key.
  void Pause() { app_.GetRuntime().Advance(0.6); }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse keyboard_{app_};
};

TEST_F(DebugFormKeyTest, F9OpensTheFormAndEnterDealsTheTypedSeed) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  keyboard_.PressKey(SDLK_F9);
  ASSERT_TRUE(Popups().IsPopupVisible());
  Type("1234");
  SwitchAlwaysAutoCompletable();
  // F9 was the last key, so without the wait Enter would fall inside the gate's half second and
  // the form would stay open.
  Pause();
  keyboard_.PressKey(SDLK_RETURN);
  EXPECT_FALSE(Popups().IsPopupVisible());
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  EXPECT_EQ(game::Deck::GameSeed(), 1234);
  EXPECT_TRUE(game::GameDebug::AlwaysAutoCompletable());
}

TEST_F(DebugFormKeyTest, EscapeClosesTheFormAndNoTableKeyActsUnderIt) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  const int seed = game::Deck::GameSeed();
  keyboard_.PressKey(SDLK_F9);
  ASSERT_TRUE(Popups().IsPopupVisible());
  keyboard_.PressKey(SDLK_n);
  Pause();
  keyboard_.PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Popups().IsPopupVisible());
  // A deal begun by either key would have settled by now, so the seed read next is the final one.
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  EXPECT_EQ(game::Deck::GameSeed(), seed) << "neither the N under the form nor its close dealt";
  EXPECT_FALSE(game::GameDebug::AlwaysAutoCompletable());
}

}  // namespace
