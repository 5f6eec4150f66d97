/*
 * Checks that Ctrl+Q ends the app with nothing left unsaved: a match is played for one draw, its
 * clock runs on, and after the key the stored record is read back directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/VelmoraApp.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/Preferences.h"
#include "game/settings/StoredRecord.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class QuitKeyTest : public ::testing::Test {
 protected:
  QuitKeyTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")) {}

  // Declared before app_, so the folder exists when the app is given its path and goes after the
  // app does.
  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse keyboard_{app_};
};

TEST_F(QuitKeyTest, ControlQEndsTheAppWithTheMatchAndItsClockStored) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  keyboard_.PressKey(SDLK_d);
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  // Runs the match clock on, so that a stored time of 00:00 would mean the quit had not saved it.
  app_.GetRuntime().Advance(3.0);
  keyboard_.PressKey(SDLK_q);
  EXPECT_FALSE(app_.GetRuntime().QuitRequested()) << "Q alone is no quit";
  keyboard_.PressKey(SDLK_q, KMOD_LCTRL);
  EXPECT_TRUE(app_.GetRuntime().QuitRequested());
  EXPECT_FALSE(engine::PreferenceStore::Current().HasPendingChanges());
  const auto stored = game::StoredRecord::Read<game::SavedGame>(game::Preferences::SAVED_GAME);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Movements, 1) << "the draw";
  EXPECT_NE(stored->TimeElapsed, "00:00") << "the clock as the app was left";
}

}  // namespace
