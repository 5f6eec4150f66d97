/*
 * Checks that a saved match is refused when one detail of it is wrong, first by the validator
 * itself and then on the way in from the preference store. The cases start from the same sound
 * snapshot, damage it and look for a fragment of the expected reason. The damaged snapshot then
 * goes into the store as JSON, and reading it must give no match and log one warning with that
 * reason. Several expected messages depend on the exact layout of MidMatchTable, so changing that
 * table can change them.
 */
#include "game/settings/SavedGameValidator.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/settings/CardLabels.h"
#include "game/settings/Preferences.h"
#include "tests/game/settings/StoredSettingsTest.h"

namespace game {
namespace {

// One way to spoil a sound snapshot. The damage should break one rule only, since the validator
// hands back a single reason and a second broken rule could be the one it names.
struct UnsafeCase {
  const char* what;
  std::function<void(SavedGame&)> damage;
  const char* reason;  // a fragment of the logged reason
};

class SavedGameValidatorTest : public StoredSettingsTest {
 protected:
  static SavedGameValidator Validator() { return SavedGameValidator(SpotNames(), CardLabels::All()); }

  // All 52 cards lie on the 13 spots once, with orders counting from 0 in each spot. The snapshot
  // is built anew on each call, so damage done for one case does not reach the next.
  static SavedGame SafeSnapshot() {
    SavedGame savedGame;
    savedGame.Score = 35;
    savedGame.Movements = 12;
    savedGame.GameSeed = 991;
    savedGame.TimeElapsed = "04:20";
    savedGame.TableSpotsData = MidMatchTable();
    savedGame.DrawMode = DrawMode::THREE;
    return savedGame;
  }

  // Spot indexes of MidMatchTable.
  static constexpr std::size_t STOCK = 0;
  static constexpr std::size_t WASTE = 1;
  // The seven cards here have orders 0 to 6, so giving cards[3] the order 4 makes the run 0, 1, 2,
  // 4.
  static constexpr std::size_t PILE7 = 8;
  // Holds no cards in MidMatchTable, so giving this spot another name upsets no card count or
  // order.
  static constexpr std::size_t FOUNDATION4 = 12;

  static std::vector<UnsafeCase> Cases() {
    // The lambda keeps only the pointer, which works because the texts passed in are literals and
    // live as long as the program.
    auto timeElapsed = [](const char* text) { return [text](SavedGame& game) { game.TimeElapsed = text; }; };
    return {
        {"unknown spot", [](SavedGame& g) { g.TableSpotsData[PILE7].name = "Pile8"; },
         "unknown spot \"Pile8\""},
        {"spot name in the wrong case", [](SavedGame& g) { g.TableSpotsData[WASTE].name = "waste"; },
         "unknown spot \"waste\""},
        {"spot twice", [](SavedGame& g) { g.TableSpotsData[FOUNDATION4].name = "Pile7"; },
         "stores the spot \"Pile7\" again"},
        {"unknown card", [](SavedGame& g) { g.TableSpotsData[STOCK].cards[4].name = "ELEVEN SPADES"; },
         "unknown card \"ELEVEN SPADES\""},
        {"card name with a second blank", [](SavedGame& g) { g.TableSpotsData[WASTE].cards[0].name += " "; },
         "unknown card"},
        {"card twice",
         [](SavedGame& g) { g.TableSpotsData[PILE7].cards[6].name = g.TableSpotsData[STOCK].cards[0].name; },
         "places \"ACE SPADES\" again"},
        {"a card missing", [](SavedGame& g) { g.TableSpotsData[STOCK].cards.pop_back(); },
         "holds 51 cards instead of 52"},
        {"an empty table",
         [](SavedGame& g) {
           for (TableSpotData& spot : g.TableSpotsData) spot.cards.clear();
         },
         "holds 0 cards instead of 52"},
        {"no spots at all", [](SavedGame& g) { g.TableSpotsData.clear(); }, "holds 0 cards instead of 52"},
        {"order with a gap", [](SavedGame& g) { g.TableSpotsData[PILE7].cards[3].order = 4; },
         "cards[3] has order 4 instead of 3"},
        {"orders swapped",
         [](SavedGame& g) {
           // Orders 0 and 1 are both still present, but each must equal the card's position in the
           // list, so cards[0] with order 1 is refused.
           g.TableSpotsData[WASTE].cards[0].order = 1;
           g.TableSpotsData[WASTE].cards[1].order = 0;
         },
         "cards[0] has order 1 instead of 0"},
        {"negative order", [](SavedGame& g) { g.TableSpotsData[STOCK].cards[0].order = -1; }, "has order -1"},
        {"draw mode 2", [](SavedGame& g) { g.DrawMode = static_cast<DrawMode>(2); },
         "DrawMode 2 is not a draw mode"},
        {"draw mode 0", [](SavedGame& g) { g.DrawMode = static_cast<DrawMode>(0); }, "DrawMode 0"},
        {"empty time", timeElapsed(""), "TimeElapsed \"\" is not a time text"},
        {"no time", timeElapsed("--:--"), "is not a time text"},
        {"one-digit minutes", timeElapsed("3:07"), "is not a time text"},
        {"one-digit seconds", timeElapsed("03:7"), "is not a time text"},
        {"sixty seconds", timeElapsed("03:60"), "is not a time text"},
        {"sixty minutes", timeElapsed("60:00"), "is not a time text"},
        {"twenty-four hours", timeElapsed("24:00:00"), "is not a time text"},
        {"one-digit hours", timeElapsed("1:02:05"), "is not a time text"},
        {"three-digit hours", timeElapsed("100:02:05"), "is not a time text"},
        {"letters", timeElapsed("ab:cd"), "is not a time text"},
        {"wrong separator", timeElapsed("03-07"), "is not a time text"},
        {"wrong separator in the long form", timeElapsed("01:02-05"), "is not a time text"},
        {"trailing blank", timeElapsed("03:07 "), "is not a time text"},
        {"sign", timeElapsed("-3:07"), "is not a time text"},
    };
  }
};

TEST_F(SavedGameValidatorTest, AWholeTableIsSafe) {
  EXPECT_EQ(Validator().FindProblem(SafeSnapshot()), std::nullopt);
}

TEST_F(SavedGameValidatorTest, EveryTimeTextTheClockWritesIsSafe) {
  // Minutes and seconds run to 59 and hours to 23, two digits each. The hours may be left out, or
  // written as 00 as in the last text.
  for (const char* text : {"00:00", "03:07", "59:59", "01:00:00", "01:02:05", "23:59:59", "00:59:59"}) {
    SavedGame savedGame = SafeSnapshot();
    savedGame.TimeElapsed = text;
    EXPECT_EQ(Validator().FindProblem(savedGame), std::nullopt) << text;
  }
}

TEST_F(SavedGameValidatorTest, UnsafeSnapshotIsNoSavedMatch) {
  for (const UnsafeCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    SavedGame savedGame = SafeSnapshot();
    c.damage(savedGame);
    const std::optional<std::string> problem = Validator().FindProblem(savedGame);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;

    const std::string text = engine::Json::Write(savedGame);
    Store().SetString("SAVED_GAME", text);
    // Drops earlier log lines, so that the one warning counted below comes from GetSavedGame.
    engine::Log::ClearCaptured();
    EXPECT_FALSE(Preferences::GetSavedGame(Validator()).has_value());
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"SAVED_GAME\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
    // Refusing a match neither deletes nor rewrites its stored text.
    EXPECT_EQ(Store().GetString("SAVED_GAME"), text);
  }
}

TEST_F(SavedGameValidatorTest, OnlyTheGivenNamesAreKnown) {
  std::vector<std::string> spotsWithoutWaste = SpotNames();
  // The table itself is sound; only the list handed to the constructor lacks the name, so the
  // validator must go by that list and not by names of its own.
  std::erase(spotsWithoutWaste, "Waste");
  const std::optional<std::string> problem =
      SavedGameValidator(spotsWithoutWaste, CardLabels::All()).FindProblem(SafeSnapshot());
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("unknown spot \"Waste\""), std::string::npos) << *problem;
}

}  // namespace
}  // namespace game
