/*
 * Runs Preferences against the settings store and checks both sides: what the getters return and
 * what lies under the raw keys. Getters fall back to a default without writing anything, and the
 * restart tests call ReopenStore between saving and reading, so the values have to outlive the
 * store that took them. Warnings and the captured log tell a silent fallback, for an absent or
 * empty value, from a reported one.
 */
#include "game/settings/Preferences.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/settings/CardLabels.h"
#include "tests/game/settings/StoredSettingsTest.h"

namespace game {
namespace {

class PreferencesTest : public StoredSettingsTest {
 protected:
  SavedGameValidator Validator() const { return SavedGameValidator(SpotNames(), CardLabels::All()); }
};

TEST_F(PreferencesTest, FirstRunReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::ONE);
  EXPECT_FALSE(Preferences::IsVegasModeEnabled());
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
  EXPECT_FALSE(Preferences::GetSavedGame(Validator()).has_value());
  const Stats stats = Preferences::GetStats();
  EXPECT_EQ(stats.Victories, 0);
  EXPECT_EQ(stats.BestTime, "--:--");
  EXPECT_EQ(stats.AverageTime, "--:--");
  EXPECT_EQ(stats.FewestMovements, 0);

  // Reading a default must not store it, or a first run would leave records behind that nothing
  // had saved.
  EXPECT_FALSE(Store().HasPendingChanges());
  for (const char* key : {"STATS", "DRAW_MODE", "VEGAS_MODE", "PLAYER_MOVEMENTS", "SAVED_GAME"}) {
    EXPECT_FALSE(Store().HasKey(key)) << key;
  }
  EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(PreferencesTest, EmptyTextsReadAsAbsentWithoutAWarning) {
  for (const char* key : {"STATS", "PLAYER_MOVEMENTS", "SAVED_GAME"}) Store().SetString(key, "");
  EXPECT_EQ(Preferences::GetStats(), Stats{});
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
  EXPECT_FALSE(Preferences::GetSavedGame(Validator()).has_value());
  EXPECT_TRUE(Warnings().empty());
}

// The whole integer is compared with 1. 257 is 256 + 1, so a check of the lowest byte alone would
// take it for on, and the text "1" does not count as the integer 1.
TEST_F(PreferencesTest, OnlyAStoredOneTurnsVegasScoringOn) {
  struct Case {
    int stored;
    bool enabled;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}, Case{257, false}}) {
    Store().SetInt("VEGAS_MODE", c.stored);
    EXPECT_EQ(Preferences::IsVegasModeEnabled(), c.enabled) << "stored " << c.stored;
  }
  Store().SetString("VEGAS_MODE", "1");
  EXPECT_FALSE(Preferences::IsVegasModeEnabled());
}

TEST_F(PreferencesTest, VegasSwitchIsStoredAsOneOrZero) {
  Preferences::SaveVegasMode(true);
  // The fallback -5 is neither stored form, so a missing key cannot pass for a saved one.
  EXPECT_EQ(Store().GetInt("VEGAS_MODE", -5), 1);
  EXPECT_TRUE(Preferences::IsVegasModeEnabled());
  Preferences::SaveVegasMode(false);
  EXPECT_EQ(Store().GetInt("VEGAS_MODE", -5), 0);
  EXPECT_FALSE(Preferences::IsVegasModeEnabled());
}

TEST_F(PreferencesTest, DrawModeIsStoredAsItsNumber) {
  Preferences::SaveDrawMode(DrawMode::THREE);
  EXPECT_EQ(Store().GetInt("DRAW_MODE"), 3);
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::THREE);
  Preferences::SaveDrawMode(DrawMode::ONE);
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::ONE);
  EXPECT_TRUE(Warnings().empty());
}

// 2 is refused although it lies between the valid 1 and 3. The refused number stays in the store
// after the read.
TEST_F(PreferencesTest, ANumberThatIsNoDrawModeReadsAsDrawingOne) {
  for (const int stored : {0, 2, 4, -3}) {
    SCOPED_TRACE(stored);
    engine::Log::ClearCaptured();
    Store().SetInt("DRAW_MODE", stored);
    EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::ONE);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("DRAW_MODE"), std::string::npos) << Warnings()[0];
    EXPECT_EQ(Store().GetInt("DRAW_MODE"), stored);
  }
}

// The statistics and the snapshot are flushed as they are written; the history waits for the snapshot that
// it belongs to, and the rest for the store's next flush.
TEST_F(PreferencesTest, WhichOperationsFlush) {
  struct Case {
    const char* operation;
    std::function<void()> run;
    bool flushes;
  };
  const std::vector<Case> cases = {
      {"SaveStats", [] { Preferences::SaveStats(Stats{}); }, true},
      {"SavePlayerMovements", [] { Preferences::SavePlayerMovements({PlayerMovementRecord{}}); }, false},
      {"SaveGame", [] { Preferences::SaveGame({}, DrawMode::ONE, false, 0, 0, "00:00", 0, 1); }, true},
      {"SaveDrawMode", [] { Preferences::SaveDrawMode(DrawMode::THREE); }, false},
      {"SaveVegasMode", [] { Preferences::SaveVegasMode(true); }, false},
      {"ClearPlayerMovements", [] { Preferences::ClearPlayerMovements(); }, false},
      {"ClearSavedGame", [] { Preferences::ClearSavedGame(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Both keys are filled and flushed first, so the two Clear operations have something to delete
    // and no change is pending at the start. What HasPendingChanges says afterwards comes from the
    // one operation under test.
    Store().SetString("PLAYER_MOVEMENTS", R"({"array":[]})");
    Store().SetString("SAVED_GAME", "{}");
    ASSERT_TRUE(Store().Flush());
    c.run();
    EXPECT_EQ(Store().HasPendingChanges(), !c.flushes);
  }
}

TEST_F(PreferencesTest, ClearingDeletesOnlyItsOwnKey) {
  Preferences::SaveGame(MidMatchTable(), DrawMode::ONE, false, 0, 0, "00:00", 0, 1);
  Preferences::SavePlayerMovements({PlayerMovementRecord{}});
  Preferences::SaveStats(Stats{});

  Preferences::ClearSavedGame();
  EXPECT_FALSE(Store().HasKey("SAVED_GAME"));
  EXPECT_TRUE(Store().HasKey("PLAYER_MOVEMENTS"));

  Preferences::ClearPlayerMovements();
  EXPECT_FALSE(Store().HasKey("PLAYER_MOVEMENTS"));
  EXPECT_TRUE(Store().HasKey("STATS"));
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
  EXPECT_FALSE(Preferences::GetSavedGame(Validator()).has_value());
}

TEST_F(PreferencesTest, SnapshotOfAWholeTableSurvivesARestart) {
  // The numbers all differ, and score and seed are negative, so a swapped argument or a lost sign
  // shows up in the checks below.
  Preferences::SaveGame(MidMatchTable(), DrawMode::THREE, true, -40, 57, "01:02:05", 2, -123456);
  ReopenStore();

  const std::optional<SavedGame> restored = Preferences::GetSavedGame(Validator());
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(restored->Score, -40);
  EXPECT_EQ(restored->Movements, 57);
  EXPECT_EQ(restored->MagicWandClicks, 2);
  EXPECT_EQ(restored->GameSeed, -123456);
  EXPECT_EQ(restored->TimeElapsed, "01:02:05");
  EXPECT_EQ(restored->DrawMode, DrawMode::THREE);
  EXPECT_TRUE(restored->VegasMode);
  // The counts are checked on their own because the comparison with MidMatchTable would also pass
  // if that table itself lacked cards. A full deck is 52 cards, here spread over 13 spots.
  ASSERT_EQ(restored->TableSpotsData.size(), 13u);
  std::size_t cards = 0;
  for (const TableSpotData& spot : restored->TableSpotsData) cards += spot.cards.size();
  EXPECT_EQ(cards, 52u);
  EXPECT_EQ(restored->TableSpotsData, MidMatchTable());
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferencesTest, HistorySurvivesARestartInOrder) {
  const std::vector<PlayerMovementRecord> history = {
      {{"KING CLUBS", "QUEEN HEARTS"}, "Pile4", "Pile1", 1, true, 0},
      {{}, "", "", 3, false, 0},
      {{"THREE SPADES"}, "Stock", "Waste", 6, false, 0},
      {{"ACE DIAMONDS"}, "Pile7", "Foundation2", 4, false, 2},
  };
  // SavePlayerMovements leaves its write pending, so this also needs ReopenStore to keep changes
  // that were not flushed yet. The second entry checks that a record with no cards and empty spot
  // names is kept in its place.
  Preferences::SavePlayerMovements(history);
  ReopenStore();
  EXPECT_EQ(Preferences::GetPlayerMovements(), history);
}

TEST_F(PreferencesTest, StatsSurviveARestart) {
  // No two numbers and no two times are equal, so a member stored under another's name is noticed.
  Stats stats;
  stats.Victories = 4;
  stats.BestTime = "02:10";
  stats.TotalTime = "01:00:03";
  stats.AverageTime = "15:00";
  stats.BestGameScore = 912;
  stats.BestGameMovements = 101;
  stats.BestGameTime = "02:44";
  stats.FewestMovements = 88;
  stats.VictoriesWithoutUndo = 3;
  stats.VictoriesWithoutMagicWand = 2;
  stats.VictoriesWithoutTip = 1;
  Preferences::SaveStats(stats);
  ReopenStore();
  EXPECT_EQ(Preferences::GetStats(), stats);
}

}  // namespace
}  // namespace game
