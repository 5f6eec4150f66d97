#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "app/VelmoraApp.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/GameHandler.h"
#include "game/table/Stock.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpots.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The desktop keys drive the match in a real window; closing the window mid-match and starting the app again
// brings the same match back.
class ResumeMatchTest : public ::testing::Test {
 protected:
  std::unique_ptr<VelmoraApp> Launch() {
    return std::make_unique<VelmoraApp>(scenario::WindowOptions(folder_.Path() / "preferences.db"));
  }

  static void PressKey(VelmoraApp& app, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(app.GetRuntime().GetWindow()->Handle());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
    app.GetRuntime().Frame(1.0 / 60.0);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    app.GetRuntime().Frame(1.0 / 60.0);
  }

  engine::TemporaryFolder folder_;
};

TEST_F(ResumeMatchTest, AMatchPlayedByKeysComesBackExactlyAfterTheWindowCloses) {
  std::vector<game::TableSpotData> before;
  int seed = 0;
  int score = 0;
  int movements = 0;
  int wandClicks = 0;
  {
    std::unique_ptr<VelmoraApp> app = Launch();
    e2e::PlayFromMainScreen(*app);
    const std::size_t stockCards = app->Table().tableSpots->stock->GetAllAttachedCards().size();
    PressKey(*app, SDLK_d);  // a draw
    e2e::WaitUntilAtRest(*app);
    EXPECT_EQ(app->Table().tableSpots->stock->GetAllAttachedCards().size(), stockCards - 1) << "the draw key";
    PressKey(*app, SDLK_t);  // a tip, which is charged
    e2e::WaitUntilAtRest(*app);
    PressKey(*app, SDLK_w);  // the magic wand plays a hidden card
    e2e::WaitUntilAtRest(*app);
    EXPECT_EQ(app->Match().MagicWandClicks, 1) << "the wand key";

    before = game::TableSnapshot::Take(*app->Table().tableSpots);
    seed = game::Deck::GameSeed();
    score = app->Table().gameScoreHandler->GetCurrentScore();
    movements = app->Table().gameScoreHandler->GetCurrentMovements();
    wandClicks = app->Match().MagicWandClicks;
    EXPECT_LT(score, 0) << "the tip and the wand cost points";
  }  // the window closes mid-match

  std::unique_ptr<VelmoraApp> again = Launch();
  e2e::PlayFromMainScreen(*again);  // Play, and Yes to the stored match
  EXPECT_EQ(game::TableSnapshot::Take(*again->Table().tableSpots), before);
  EXPECT_EQ(game::Deck::GameSeed(), seed);
  EXPECT_EQ(again->Table().gameScoreHandler->GetCurrentScore(), score);
  EXPECT_EQ(again->Table().gameScoreHandler->GetCurrentMovements(), movements);
  EXPECT_EQ(again->Match().MagicWandClicks, wandClicks);

  // The wand's uses are counted from the history, which came back with the match.
  auto wandUses = [&again] {
    return again->Table().playerMovementHandler->GetAllMovements(game::PlayerMovementType::MAGIC_WAND).size();
  };
  ASSERT_EQ(wandUses(), 1u);
  PressKey(*again, SDLK_z);  // undo takes the wand's card back
  e2e::WaitUntilAtRest(*again);
  EXPECT_EQ(wandUses(), 0u) << "an undone wand move gives its use back";
  EXPECT_TRUE(again->Match().IsMagicWandAvailable());
}

}  // namespace
