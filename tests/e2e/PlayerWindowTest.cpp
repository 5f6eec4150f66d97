/*
 * Checks how the player's window picks its size, place and fullscreen state at start, and what it
 * carries over to the next start. Each test shares one preferences file between successive
 * openings: an inner scope closes the first app or store before the next app reads what was left
 * there. Frames have to run for a size change to show, so the tests wait for it instead of reading
 * the size at once.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "app/VelmoraApp.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/store/PreferenceStore.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The player's own window, as the game's executable opens it, on the tests' virtual screen.
class PlayerWindowTest : public ::testing::Test {
 protected:
  engine::Runtime::Options PlayersOptions() const {
    engine::Runtime::Options options = scenario::WindowOptions(folder_.Path() / "preferences.db");
    options.window.sizedForThePlayer = true;
    return options;
  }

  // Call this while an app is alive: SDL reports display bounds only once its video subsystem is
  // running.
  static SDL_Rect Usable() {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    return usable;
  }

  // Frames until the window has the size asked for, or a generous number of them.
  static bool WaitForSize(VelmoraApp& app, glm::ivec2 size) {
    // At most 600 frames of 1/60 s, ten seconds of game time; a window that already has the size
    // runs none.
    for (int frame = 0; frame < 600 && app.GetRuntime().GetWindow()->Size() != size; ++frame)
      app.GetRuntime().Frame(1.0 / 60.0);
    return app.GetRuntime().GetWindow()->Size() == size;
  }

  engine::TemporaryFolder folder_;
};

TEST_F(PlayerWindowTest, AFirstStartIsPortraitOverMostOfTheScreenAndTheNextWhereItWasLeft) {
  glm::ivec2 left;
  {
    VelmoraApp app(PlayersOptions());
    const glm::ivec2 size = app.GetRuntime().GetWindow()->Size();
    // Multiplying first keeps the integer division useful: a usable height of 1000 gives 850,
    // while 85 / 100 alone would be 0.
    EXPECT_GE(size.y, Usable().h * 85 / 100);
    EXPECT_LE(size.y, Usable().h);
    EXPECT_LT(size.x, size.y) << "portrait";
    left = {700, 900};
    SDL_SetWindowSize(app.GetRuntime().GetWindow()->Handle(), left.x, left.y);
    // The size must have arrived before the scope closes the app, or the second start would have
    // nothing settled to restore.
    ASSERT_TRUE(WaitForSize(app, left));
  }
  VelmoraApp again(PlayersOptions());
  EXPECT_EQ(again.GetRuntime().GetWindow()->Size(), left);
}

TEST_F(PlayerWindowTest, F11GoesFullscreenAndBackAndAFullscreenCloseOpensFullscreen) {
  {
    VelmoraApp app(PlayersOptions());
    const glm::ivec2 windowed = app.GetRuntime().GetWindow()->Size();
    scenario::ScenarioMouse keyboard(app);
    keyboard.PressKey(SDLK_F11);
    EXPECT_TRUE(app.GetRuntime().GetWindow()->IsFullscreen());
    EXPECT_EQ(app.GetRuntime().GetWindow()->Placement().size, windowed) << "the place to go back to";
    keyboard.PressKey(SDLK_F11);
    EXPECT_FALSE(app.GetRuntime().GetWindow()->IsFullscreen());
    EXPECT_TRUE(WaitForSize(app, windowed));
    keyboard.PressKey(SDLK_F11);
    ASSERT_TRUE(app.GetRuntime().GetWindow()->IsFullscreen());
  }
  VelmoraApp again(PlayersOptions());
  EXPECT_TRUE(again.GetRuntime().GetWindow()->IsFullscreen());
}

TEST_F(PlayerWindowTest, APlaceOffEveryDisplayIsNotUsed) {
  {
    engine::PreferenceStore store(folder_.Path() / "preferences.db");
    store.SetString(engine::WindowPlacement::STORE_KEY, "20000 20000 640 800 0");
    // Written out before the app below opens the same file.
    store.Flush();
  }
  VelmoraApp app(PlayersOptions());
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(app.GetRuntime().GetWindow()->Handle(), &x, &y);
  const SDL_Rect usable = Usable();
  EXPECT_LT(x, usable.x + usable.w);
  EXPECT_LT(y, usable.y + usable.h);
  // The stored size has to be dropped together with the stored position.
  EXPECT_NE(app.GetRuntime().GetWindow()->Size(), glm::ivec2(640, 800));
}

}  // namespace
