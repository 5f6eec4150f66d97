/*
 * Checks what starting, restarting and renewing a match do to the stored game, the input, the
 * clock and the score. The fixture drives the game handler frame by frame until it reports that
 * the table is ready. From the start of a new deal until that moment nothing may be stored and the
 * input stays closed; once ready, the fresh table is stored and play opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/settings/Preferences.h"
#include "game/table/Deck.h"
#include "game/table/GameTimeController.h"
#include "game/table/TableSnapshot.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

using StartMatchTest = GameHandlerFixture;

TEST_F(StartMatchTest, NothingIsStoredAndInputStaysClosedUntilTheDealedTableIsReady) {
  RunUntilReady();
  // A draw gives the storage a movement to forget; without it the later checks for an empty
  // history would prove nothing.
  GetStock().OnBuyCard();
  Seconds(2.0);
  ASSERT_TRUE(StoredGame().has_value());
  ASSERT_GT(StoredMovementCount(), 0);

  // The match in progress must be forgotten before anything of the new deal moves.
  handler->NewGame();
  int framesOfDeal = 0;
  // Checked before each frame, the first time right after NewGame() and before any card has moved.
  // The bound is 3600 frames, one minute of game time.
  while (!handler->IsReadyForPlayerAction() && framesOfDeal < 60 * 60) {
    ASSERT_FALSE(StoredGame().has_value()) << "a half-dealt table could be resumed, frame " << framesOfDeal;
    ASSERT_FALSE(screens.uiInput);
    ASSERT_FALSE(screens.cardInput);
    ASSERT_EQ(handler->Clock().CurrentTime(), 0.0f) << "the clock ran during the deal";
    Frames(1);
    ++framesOfDeal;
  }
  ASSERT_TRUE(handler->IsReadyForPlayerAction());
  EXPECT_GT(framesOfDeal, 60) << "the shuffle and deal play before the table is ready";
  EXPECT_TRUE(screens.uiInput);
  EXPECT_TRUE(screens.cardInput);
  EXPECT_TRUE(screens.bottomPanelEnabled);

  const std::optional<SavedGame> stored = StoredGame();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->TableSpotsData, TableSnapshot::Take(*table.tableSpots));
  EXPECT_EQ(stored->GameSeed, Deck::GameSeed());
  EXPECT_EQ(stored->Score, 0);
  EXPECT_EQ(stored->Movements, 0);
  EXPECT_EQ(StoredMovementCount(), 0);
  EXPECT_TRUE(table.playerMovementHandler->GetAllMovements().empty());

  Seconds(2.0);
  // The clock stood at zero through the deal, so it now shows just the time since the table became
  // ready, give or take two frames.
  EXPECT_NEAR(handler->Clock().CurrentTime(), 2.0f, 1.0f / 30.0f);
}

TEST_F(StartMatchTest, VegasMatchStartsAtMinusFiftyTwoWithItsPointsFlyingFromTheOrigin) {
  // Saved before the match starts, since the opening score depends on it.
  Preferences::SaveVegasMode(true);
  RunUntilReady();
  EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(), -52);
  ASSERT_TRUE(StoredGame().has_value());
  EXPECT_EQ(StoredGame()->Score, -52);
  EXPECT_TRUE(StoredGame()->VegasMode);
  ASSERT_EQ(screens.scoreAnimations.size(), 1u);
  // The score animation starts in screen coordinates, so the world origin is projected through the
  // main camera before comparing.
  const glm::vec3 origin = engine::Camera::Main()->WorldToScreenPoint(glm::vec3(0.0f));
  EXPECT_NEAR(screens.scoreAnimations[0].start.x, origin.x, 1e-3);
  EXPECT_NEAR(screens.scoreAnimations[0].start.y, origin.y, 1e-3);
  EXPECT_EQ(screens.scoreAnimations[0].lastScore, 0);
  EXPECT_EQ(screens.scoreAnimations[0].currentScore, -52);
}

TEST_F(StartMatchTest, RestartDealsTheSameTableAndNewGameAnotherOne) {
  RunUntilReady();
  const std::vector<TableSpotData> firstDeal = TableSnapshot::Take(*table.tableSpots);
  const int firstSeed = Deck::GameSeed();
  GetStock().OnBuyCard();
  Seconds(1.0);
  ASSERT_FALSE(table.playerMovementHandler->GetAllMovements().empty());

  handler->RestartGame();
  // Checked before any frame runs: the restart itself must clear the stored game and history, not
  // the deal that follows.
  EXPECT_FALSE(StoredGame().has_value());
  EXPECT_EQ(StoredMovementCount(), 0);
  EXPECT_TRUE(table.playerMovementHandler->GetAllMovements().empty());
  EXPECT_FALSE(screens.bottomPanelEnabled);
  RunUntilReady();
  // The same seed must give the same table, card for card, even though a draw had changed it in
  // between.
  EXPECT_EQ(TableSnapshot::Take(*table.tableSpots), firstDeal);
  EXPECT_EQ(Deck::GameSeed(), firstSeed);
  EXPECT_EQ(table.gameScoreHandler->GetCurrentMovements(), 0);

  handler->NewGame();
  RunUntilReady();
  // A new game has to pick another seed, and the table must differ along with it.
  EXPECT_NE(Deck::GameSeed(), firstSeed);
  EXPECT_NE(TableSnapshot::Take(*table.tableSpots), firstDeal);
}

}  // namespace
}  // namespace game::testing
