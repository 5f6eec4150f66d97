/*
 * Puts values the game cannot use straight into the settings store and checks what happens when
 * they are read and then overwritten. Cases builds broken texts by small edits to valid JSON, and
 * KeyNamed supplies the matching read and write through Preferences. A bad value must read as the
 * default with one warning and stay stored as it is; the next valid write replaces it and leaves
 * the old value in the set_aside table. Order matters in the loops: the store is flushed before
 * the captured log is cleared, and flushed again before the file is queried.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/settings/CardLabels.h"
#include "game/settings/Preferences.h"
#include "tests/engine/store/StoreFileQuery.h"
#include "tests/game/settings/StoredSettingsTest.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// How the game reads and rewrites one key: whether what it read is the key's default, and how a new
// valid record gets written.
struct StoredKey {
  const char* key;
  std::function<bool()> readsAsDefault;
  std::function<void()> writeValidRecord;
};

struct DamageCase {
  const char* key;
  std::string text;
  const char* reason;  // a fragment of the logged reason
};

class DamagedRecordsTest : public StoredSettingsTest {
 protected:
  static SavedGameValidator Validator() { return SavedGameValidator(SpotNames(), CardLabels::All()); }

  // The default record as text. The edits in Cases match its exact spelling, such as "Victories":0
  // without spaces, so a change of a default or of the JSON layout makes them miss.
  static std::string ValidStatsText() { return engine::Json::Write(Stats{}); }

  // Cases edits the first match in this text, and its expected reasons name
  // TableSpotsData[0].cards[0]. That holds as long as MidMatchTable begins with the spot named
  // Stock, whose first card is face down with order 0.
  static std::string ValidSavedGameText() {
    SavedGame savedGame;
    savedGame.TimeElapsed = "00:41";
    savedGame.TableSpotsData = MidMatchTable();
    return engine::Json::Write(savedGame);
  }

  // Cuts from the start of the member's name through the next comma, so "needsFlip":false, goes
  // and its neighbours stay correctly joined. The value must hold no comma, and the member must
  // not be the last one, or the closing brace is cut too and the text becomes invalid JSON. A name
  // that is not found makes erase throw std::out_of_range.
  static std::string Without(std::string text, const std::string& member) {
    const std::size_t start = text.find(member);
    const std::size_t end = text.find(',', start);
    return text.erase(start, end - start + 1);
  }

  // Changes the first occurrence only. When from is absent, find gives npos and replace throws
  // std::out_of_range, so a case cannot silently run on an unedited text.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  }

  // The table is a function-local static, so the returned reference stays valid between calls.
  // Each writer must store something that does not read as the default, because the test expects
  // readsAsDefault to turn false after the write.
  static const StoredKey& KeyNamed(const std::string& key) {
    static const std::vector<StoredKey> keys = {
        {"STATS", [] { return Preferences::GetStats() == Stats{}; },
         [] {
           Stats stats;
           stats.Victories = 1;
           Preferences::SaveStats(stats);
         }},
        {"PLAYER_MOVEMENTS", [] { return Preferences::GetPlayerMovements().empty(); },
         [] {
           Preferences::SavePlayerMovements({{{"ACE SPADES"}, "Waste", "Foundation1", 1, false, 0}});
         }},
        {"SAVED_GAME", [] { return !Preferences::GetSavedGame(Validator()).has_value(); },
         [] { Preferences::SaveGame(MidMatchTable(), DrawMode::ONE, false, 5, 1, "00:12", 0, 77); }},
    };
    for (const StoredKey& stored : keys) {
      if (key == stored.key) return stored;
    }
    throw std::invalid_argument("no such key in the test: " + key);
  }

  // The texts go from broken syntax through a wrong top-level type to a single wrong member, each
  // with its own reason. The two number cases differ: 1e40 is not written as an integer, while
  // 4294967296 is one, but as 2 to the power 32 it does not fit in 32 bits.
  static std::vector<DamageCase> Cases() {
    const std::string movement =
        R"({"carsdName":["ACE SPADES"],"oldTableSpotName":"Waste","newTableSpotName":"Foundation1",)"
        R"("playerMovementType":1,"needsFlip":false,"oldCardOrder":0})";
    return {
        {"STATS", "Victories=3", "not valid JSON"},
        {"STATS", ValidStatsText().substr(0, 40), "not valid JSON"},
        {"STATS", "[]", "not an object"},
        {"STATS", "null", "not an object"},
        {"STATS", "{}", "Victories: required member is missing"},
        {"STATS", Without(ValidStatsText(), R"("BestGameTime")"), "BestGameTime: required member is missing"},
        {"STATS", Replaced(ValidStatsText(), R"("Victories":0)", R"("Victories":"0")"),
         "Victories: expected an integer"},
        {"STATS", Replaced(ValidStatsText(), R"("BestTime":"--:--")", R"("BestTime":12)"),
         "BestTime: expected a string"},
        {"STATS", Replaced(ValidStatsText(), R"("Victories":0)", R"("Victories":1e40)"),
         "Victories: expected an integer"},
        {"STATS", Replaced(ValidStatsText(), R"("Victories":0)", R"("Victories":4294967296)"),
         "Victories: number out of range"},

        {"PLAYER_MOVEMENTS", R"({"array":[)", "not valid JSON"},
        {"PLAYER_MOVEMENTS", "[" + movement + "]", "not an object"},
        {"PLAYER_MOVEMENTS", "{}", "array: required member is missing"},
        {"PLAYER_MOVEMENTS", R"({"array":{}})", "array: expected an array"},
        {"PLAYER_MOVEMENTS", R"({"array":[3]})", "array[0]: expected an object"},
        {"PLAYER_MOVEMENTS", R"({"array":[)" + movement + "," + Without(movement, R"("needsFlip")") + "]}",
         "array[1].needsFlip: required member is missing"},
        {"PLAYER_MOVEMENTS",
         R"({"array":[)" + Replaced(movement, R"(["ACE SPADES"])", R"("ACE SPADES")") + "]}",
         "array[0].carsdName: expected an array"},
        {"PLAYER_MOVEMENTS",
         R"({"array":[)" + Replaced(movement, R"("needsFlip":false)", R"("needsFlip":0)") + "]}",
         "array[0].needsFlip: expected a boolean"},

        {"SAVED_GAME", "{\"Score\":1", "not valid JSON"},
        {"SAVED_GAME", "[]", "not an object"},
        {"SAVED_GAME", "{}", "Score: required member is missing"},
        {"SAVED_GAME", R"({"Score":"x"})", "Score: expected an integer"},
        {"SAVED_GAME", Replaced(ValidSavedGameText(), R"(,"VegasMode":false)", ""),
         "VegasMode: required member is missing"},
        {"SAVED_GAME", Replaced(ValidSavedGameText(), R"("DrawMode":1)", R"("DrawMode":"ONE")"),
         "DrawMode: expected an integer"},
        {"SAVED_GAME", Replaced(ValidSavedGameText(), R"("isFacedUp":false)", R"("isFacedUp":"no")"),
         "TableSpotsData[0].cards[0].isFacedUp: expected a boolean"},
        {"SAVED_GAME", Replaced(ValidSavedGameText(), R"("order":0,)", ""),
         "TableSpotsData[0].cards[0].order: required member is missing"},
        {"SAVED_GAME", Replaced(ValidSavedGameText(), R"("name":"Stock")", R"("name":["Stock"])"),
         "TableSpotsData[0].name: expected a string"},
    };
  }
};

TEST_F(DamagedRecordsTest, ReadsAsTheDefaultWithOneWarningAndStaysUntilAValidWrite) {
  for (const DamageCase& c : Cases()) {
    SCOPED_TRACE(std::string(c.key) + " holding " + c.text);
    const StoredKey& stored = KeyNamed(c.key);
    Store().SetString(c.key, c.text);
    ASSERT_TRUE(Store().Flush());
    engine::Log::ClearCaptured();

    EXPECT_TRUE(stored.readsAsDefault());
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];

    // Reading must not repair the text away: a later version may still make something of it.
    EXPECT_EQ(Store().GetString(c.key), c.text);

    // Nor may the next valid record wipe it: found, a forged "STATS" lost to the next win's write.
    stored.writeValidRecord();
    ASSERT_TRUE(Store().Flush());
    engine::Log::ClearCaptured();
    EXPECT_NE(Store().GetString(c.key), c.text);
    EXPECT_FALSE(stored.readsAsDefault());
    EXPECT_TRUE(Warnings().empty());
    // Rows of earlier cases for the same key are not deleted here, so the check asks only that
    // this text is among them.
    EXPECT_THAT(engine::QueryFile(
                    StoreFile(), std::string("SELECT text_value FROM set_aside WHERE key = '") + c.key + "'"),
                Contains(c.text));
  }
}

// One row per stored value the game cannot use that is no damaged text: what is logged, and that the
// value is kept aside before the next write replaces it.
TEST_F(DamagedRecordsTest, ValuesOfTheWrongKindOrSizeAreLoggedShortAndKeptAside) {
  // The string value is opened but never closed, so the text turns out to be invalid only at its
  // very end.
  const std::string huge = R"({"Score":")" + std::string(10 * 1024 * 1024, '7');
  struct Case {
    const char* name;
    const char* key;
    std::function<void()> store;
    std::vector<std::string> logged;
    // Upper bound for the warning's length in characters. It makes sure that the log quotes at
    // most a small piece of a 10 MB value.
    std::size_t longestLine;
  } const cases[] = {
      {"a snapshot stored as an integer",
       "SAVED_GAME",
       [this] { Store().SetInt("SAVED_GAME", 41); },
       {"\"SAVED_GAME\" read as absent", "holds the integer 41"},
       200},
      {"statistics stored as an integer",
       "STATS",
       [this] { Store().SetInt("STATS", 7); },
       {"\"STATS\" read as absent", "holds the integer 7"},
       200},
      {"a 10 MB snapshot cut short",
       "SAVED_GAME",
       [&] { Store().SetString("SAVED_GAME", huge); },
       {"\"SAVED_GAME\" read as absent", "not valid JSON"},
       600},
      {"a 10 MB time text in a snapshot",
       "SAVED_GAME",
       [&] {
         // This snapshot is well-formed JSON, so it fails on the content of TimeElapsed and not on
         // parsing. The warning is expected to quote the beginning and give the length, 10 * 1024
         // * 1024 = 10485760 characters.
         SavedGame savedGame;
         savedGame.TimeElapsed = std::string(10 * 1024 * 1024, '9');
         savedGame.TableSpotsData = MidMatchTable();
         Store().SetString("SAVED_GAME", engine::Json::Write(savedGame));
       },
       {"\"SAVED_GAME\" read as absent", "TimeElapsed \"999",
        std::to_string(10 * 1024 * 1024) + " characters"},
       600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store();
    ASSERT_TRUE(Store().Flush());
    engine::Log::ClearCaptured();
    EXPECT_TRUE(KeyNamed(c.key).readsAsDefault());
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    for (const std::string& fragment : c.logged) EXPECT_THAT(warnings[0], HasSubstr(fragment));
    EXPECT_LE(warnings[0].size(), c.longestLine);

    KeyNamed(c.key).writeValidRecord();
    ASSERT_TRUE(Store().Flush());
    EXPECT_EQ(engine::QueryFile(StoreFile(),
                                std::string("SELECT count(*) FROM set_aside WHERE key = '") + c.key + "'"),
              std::vector<std::string>{"1"});
    // SAVED_GAME comes up in three cases, and each expects a count of exactly 1, so the rows are
    // removed before the next one. A DELETE returns no rows, hence the empty result.
    EXPECT_TRUE(engine::QueryFile(StoreFile(), "DELETE FROM set_aside").empty());
  }
}

// A member the record does not know, here an array, neither fails the read nor logs a warning, and
// the known member beside it is still taken: Victories reads 6.
TEST_F(DamagedRecordsTest, UnknownMembersAreIgnored) {
  Store().SetString("STATS",
                    Replaced(ValidStatsText(), R"("Victories":0)", R"("Victories":6,"Streak":[1,2])"));
  EXPECT_EQ(Preferences::GetStats().Victories, 6);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace game
