/*
 * Fixes the JSON text of the stored records byte for byte, field order included. Statistics,
 * movement history and the saved match are saved through Preferences and then fetched raw from the
 * store; the configuration goes through engine::Json alone. A renamed, reordered or added field
 * fails here, because the text would no longer match what is already stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/settings/Configuration.h"
#include "game/settings/Preferences.h"
#include "tests/game/settings/StoredSettingsTest.h"

namespace game {
namespace {

// Stored texts outlive versions of the game: these are the exact bytes every version must write and read.
class StoredLayoutsTest : public StoredSettingsTest {};

TEST_F(StoredLayoutsTest, NewStatsRecord) {
  Preferences::SaveStats(Stats{});
  EXPECT_EQ(
      Store().GetString("STATS"),
      R"({"Victories":0,"BestTime":"--:--","TotalTime":"--:--","AverageTime":"--:--","BestGameScore":0,)"
      R"("BestGameMovements":0,"BestGameTime":"--:--","FewestMovements":0,"VictoriesWithoutUndo":0,)"
      R"("VictoriesWithoutMagicWand":0,"VictoriesWithoutTip":0})");
}

TEST_F(StoredLayoutsTest, HistoryOfOneTip) {
  // Fields left at their defaults are written too, as an empty list, empty strings, false or 0,
  // and not left out.
  PlayerMovementRecord tip;
  tip.playerMovementType = 3;
  Preferences::SavePlayerMovements({tip});
  EXPECT_EQ(Store().GetString("PLAYER_MOVEMENTS"),
            R"({"array":[{"carsdName":[],"oldTableSpotName":"","newTableSpotName":"","playerMovementType":3,)"
            R"("needsFlip":false,"oldCardOrder":0}]})");
}

TEST_F(StoredLayoutsTest, HistoryOfAMoveWithCards) {
  // The braces fill each record in field order: cards, old spot, new spot, type, flip, old order.
  // The key carsdName is part of the stored text and has to keep its spelling.
  Preferences::SavePlayerMovements({{{"TEN HEARTS", "NINE SPADES"}, "Pile3", "Pile5", 1, true, 0},
                                    {{"KING CLUBS"}, "Pile2", "Foundation1", 4, false, 3}});
  EXPECT_EQ(Store().GetString("PLAYER_MOVEMENTS"),
            R"({"array":[{"carsdName":["TEN HEARTS","NINE SPADES"],"oldTableSpotName":"Pile3",)"
            R"("newTableSpotName":"Pile5","playerMovementType":1,"needsFlip":true,"oldCardOrder":0},)"
            R"({"carsdName":["KING CLUBS"],"oldTableSpotName":"Pile2","newTableSpotName":"Foundation1",)"
            R"("playerMovementType":4,"needsFlip":false,"oldCardOrder":3}]})");
}

TEST_F(StoredLayoutsTest, HistoryAfterTheLastRecordWasUndone) {
  // Storing one record first shows that an empty history overwrites the old text with an empty
  // array.
  Preferences::SavePlayerMovements({PlayerMovementRecord{}});
  Preferences::SavePlayerMovements({});
  EXPECT_EQ(Store().GetString("PLAYER_MOVEMENTS"), R"({"array":[]})");
}

TEST_F(StoredLayoutsTest, SnapshotOfAMatch) {
  // The arguments come in another order than the stored fields: true is VegasMode, then -12 the
  // score, 3 the movements, 1 the wand clicks and -7 the seed.
  Preferences::SaveGame({{"Pile1", {{"ACE SPADES", 0, false}, {"TWO HEARTS", 1, true}}}, {"Waste", {}}},
                        DrawMode::THREE, true, -12, 3, "03:07", 1, -7);
  EXPECT_EQ(Store().GetString("SAVED_GAME"),
            R"({"Score":-12,"Movements":3,"MagicWandClicks":1,"GameSeed":-7,"TimeElapsed":"03:07",)"
            R"("TableSpotsData":[{"name":"Pile1","cards":[{"name":"ACE SPADES","order":0,"isFacedUp":false},)"
            R"({"name":"TWO HEARTS","order":1,"isFacedUp":true}]},{"name":"Waste","cards":[]}],)"
            R"("DrawMode":3,"VegasMode":true})");
}

TEST_F(StoredLayoutsTest, NewConfigurationRecord) {
  EXPECT_EQ(engine::Json::Write(Configuration{}),
            R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,)"
            R"("CardFaceType":0,"CardBackType":0,"BackgroundType":0})");
}

TEST_F(StoredLayoutsTest, ConfigurationReadsBackEveryField) {
  Configuration changed;
  changed.MoveByTouching = false;
  changed.BackgroundMusic = false;
  changed.CardFaceType = CardFaceType::ZEMBRA;
  changed.CardBackType = CardBackType::BROWN;
  changed.BackgroundType = BackgroundType::ANIMATED_DEEP_SPACE;
  // Starts at the defaults, so a switch that was not read back, such as MoveByTouching, would
  // still be true and differ.
  Configuration read;
  ASSERT_TRUE(engine::Json::Read(engine::Json::Write(changed), read));
  EXPECT_EQ(read, changed);
}

}  // namespace
}  // namespace game
