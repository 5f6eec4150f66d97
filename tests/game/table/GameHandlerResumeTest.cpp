/*
 * Checks that an abandoned match is resumed with its table, score, clock, settings, seed and move
 * history, and that a damaged snapshot leads to a new deal. Both tests compare snapshots of the
 * real table with what the store gives back through StoredGame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/PlayerMovementHandler.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/scoring/StatsHandler.h"
#include "game/scoring/TimeUtils.h"
#include "game/settings/Preferences.h"
#include "game/table/Deck.h"
#include "game/table/GameTimeController.h"
#include "game/table/TableSnapshot.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

using GameHandlerResumeTest = GameHandlerFixture;

TEST_F(GameHandlerResumeTest, AnAbandonedMatchComesBackAsItWasLeft) {
  Preferences::SaveDrawMode(DrawMode::THREE);
  Preferences::SaveVegasMode(true);
  RunUntilReady();
  // Kept for the very end, where a restart must reproduce this first deal and not the table as it
  // was left.
  const std::vector<TableSpotData> dealt = TableSnapshot::Take(*table.tableSpots);
  GetStock().OnBuyCard();
  Seconds(65.0);
  handler->MagicWandClicks = 2;

  // Everything to compare is read before the match is abandoned, since abandoning sets the clock
  // back to zero.
  const std::vector<TableSpotData> leftTable = TableSnapshot::Take(*table.tableSpots);
  const int score = table.gameScoreHandler->GetCurrentScore();
  const int movements = table.gameScoreHandler->GetCurrentMovements();
  const std::string clockText = TimeUtils::TimeInSecondsToString(handler->Clock().CurrentTime());
  const int seed = Deck::GameSeed();
  const std::size_t history = table.playerMovementHandler->GetAllMovements().size();
  // Only the first four characters are compared, so the clock may read a few seconds past 01:05
  // but must have passed the minute.
  ASSERT_EQ(clockText.substr(0, 4), "01:0");
  handler->AbandonGame();
  EXPECT_EQ(handler->Clock().CurrentTime(), 0.0f);

  // Whatever changed in between, the stored match brings its own settings back.
  Preferences::SaveDrawMode(DrawMode::ONE);
  Preferences::SaveVegasMode(false);
  // Seed, modes and wand clicks now all differ from the stored ones, so the checks below can pass
  // only if the resume brings the old values back.
  Deck::SetGameSeed(seed + 1);
  handler->MagicWandClicks = 0;
  const std::optional<SavedGame> stored = StoredGame();
  ASSERT_TRUE(stored.has_value());
  handler->StartSavedGame(*stored);

  EXPECT_EQ(TableSnapshot::Take(*table.tableSpots), leftTable);
  EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(), score);
  EXPECT_EQ(screens.scoreText, score);
  EXPECT_EQ(table.gameScoreHandler->GetCurrentMovements(), movements);
  EXPECT_EQ(screens.movementsText, movements);
  EXPECT_EQ(TimeUtils::TimeInSecondsToString(handler->Clock().CurrentTime()), clockText);
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::THREE);
  EXPECT_TRUE(Preferences::IsVegasModeEnabled());
  EXPECT_EQ(Deck::GameSeed(), seed);
  EXPECT_EQ(handler->MagicWandClicks, 2);
  EXPECT_EQ(table.playerMovementHandler->GetAllMovements().size(), history);
  EXPECT_EQ(screens.magicWandRemaining, "3");
  EXPECT_TRUE(handler->IsReadyForPlayerAction());
  Seconds(1.0);
  EXPECT_GT(handler->Clock().CurrentTime(), TimeUtils::StringToTimeInSeconds(clockText))
      << "the clock runs again";

  handler->RestartGame();
  RunUntilReady();
  EXPECT_EQ(TableSnapshot::Take(*table.tableSpots), dealt) << "a restart after a resume deals the same match";
}

TEST_F(GameHandlerResumeTest, ASnapshotTheTableCannotHoldDealsANewMatchInstead) {
  RunUntilReady();
  SavedGame broken = *StoredGame();
  // One spot fewer than the table has, so the snapshot no longer matches it.
  broken.TableSpotsData.pop_back();
  handler->StartSavedGame(broken);
  RunUntilReady();
  ASSERT_TRUE(StoredGame().has_value());
  // The store must now hold the new deal, or the next resume would meet the broken snapshot again.
  EXPECT_EQ(StoredGame()->TableSpotsData, TableSnapshot::Take(*table.tableSpots));
  EXPECT_EQ(table.deck->AreThereDettachedCards(), false);
}

}  // namespace
}  // namespace game::testing
