/*
 * Checks how GameScoreDatabase::Load() turns the JSON resource into a point table. The tests write
 * their own Databases/GameScore.json and load it, expecting either default values for absent
 * members or a MissingResource error that says what is wrong. The last test reads the shipped
 * table instead and compares it with a default GameScore.
 */
#include "game/scoring/GameScoreDatabase.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"
#include "tests/game/settings/StoredSettingsTest.h"

namespace game {
namespace {

class GameScoreDatabaseTest : public StoredSettingsTest {
 protected:
  void WriteDatabase(const std::string& text) const { WriteResource("Databases/GameScore.json", text); }

  // Only MissingResource is caught, so an exception of another type fails the test by itself. The
  // text for a successful load contains none of the expected messages, so it fails the comparison
  // too.
  static std::string FailureOfLoad() {
    try {
      GameScoreDatabase::Load();
    } catch (const engine::MissingResource& error) {
      return error.what();
    }
    return "no failure";
  }

  // The two values left out are the ones the partial table overrides, so this check fits both the
  // empty and the partial table.
  static void ExpectValuesOnCreationExceptTipAndMinimum(const GameScore& score) {
    EXPECT_EQ(score.MoveCardToFoundationPoints, 10);
    EXPECT_EQ(score.RemoveCardFromFoundationCostPoints, 15);
    EXPECT_EQ(score.PileCardRevealPoints, 5);
    EXPECT_EQ(score.PutWasteCardOnTablePoints, 5);
    EXPECT_EQ(score.UndoCostPoints, 2);
    EXPECT_EQ(score.MagicWandCostPoints, 250);
    EXPECT_EQ(score.ReplenishStockCostDrawThreeMode, 20);
    EXPECT_EQ(score.ReplenishStockCostDrawOneMode, 100);
    EXPECT_EQ(score.TotalBonusTimeScore, 600);
    EXPECT_EQ(score.ScoreDeductionBasedOnTimePoints, 2);
    EXPECT_EQ(score.ScoreDeductionIntervalInSeconds, 1);
  }
};

TEST_F(GameScoreDatabaseTest, MembersTheResourceLeavesOutKeepTheirValuesOnCreation) {
  WriteDatabase(R"({"GameScore":{}})");
  const GameScore empty = GameScoreDatabase::Load().GameScore;
  ExpectValuesOnCreationExceptTipAndMinimum(empty);
  EXPECT_EQ(empty.TipCostPoints, 2);
  EXPECT_EQ(empty.MinimumBonusTimeScore, 0);

  WriteDatabase(R"({"GameScore":{"TipCostPoints":7,"MinimumBonusTimeScore":50}})");
  const GameScore partial = GameScoreDatabase::Load().GameScore;
  ExpectValuesOnCreationExceptTipAndMinimum(partial);
  EXPECT_EQ(partial.TipCostPoints, 7);
  EXPECT_EQ(partial.MinimumBonusTimeScore, 50);
}

TEST_F(GameScoreDatabaseTest, AnUnusableResourceStopsStartUpWithOneMessage) {
  struct Case {
    const char* what;
    const char* text;  // null: no resource at all
    const char* message;
  };
  // Member names are matched by case: "Gamescore" does not count as "GameScore". An empty
  // "GameScore" object is accepted, but a missing one is an error.
  const std::vector<Case> cases = {
      {"missing", nullptr, "Missing resource \"Databases/GameScore\""},
      {"no point table", R"({"Gamescore":{"TipCostPoints":7}})", "GameScore: required member is missing"},
      {"a value of the wrong kind", R"({"GameScore":{"TipCostPoints":"2"}})",
       "GameScore.TipCostPoints: expected an integer"},
      {"not JSON", R"({"GameScore":{)", "Damaged resource \"Databases/GameScore\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the row before must go, or the row without text would load it. Removing a file
    // that does not exist is no error here.
    std::filesystem::remove(DataFolder() / "Databases/GameScore.json");
    if (c.text != nullptr) WriteDatabase(c.text);
    const std::string message = FailureOfLoad();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // The resource has to be named in every message, including those whose expected part mentions
    // only a member.
    EXPECT_NE(message.find("Databases/GameScore"), std::string::npos) << message;
  }
}

TEST_F(GameScoreDatabaseTest, TheShippedTableHoldsTheValuesOnCreation) {
  engine::Resources::SetDataFolder({});
  // The whole struct is compared, so a value changed in the resource but not in the code, or the
  // other way round, fails here.
  EXPECT_EQ(GameScoreDatabase::Load().GameScore, GameScore{});
}

}  // namespace
}  // namespace game
