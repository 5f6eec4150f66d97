/*
 * Checks that a row or value the game cannot use is kept in the set_aside table of the same file
 * while the rest stays usable. Values get there in two ways: the store finds faulty rows on
 * opening and logs a warning for each, or the game reports a value through SetAside and the next
 * flush writes it. Most tests write a file, alter it with plain SQL or play some calls on it, then
 * compare the table through KEPT_ROWS, since the store's own getters do not show it. Blocks end a
 * store's life where its destructor has to flush before the next step.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/DamagedCopies.h"
#include "tests/engine/store/PreferenceStoreFixture.h"
#include "tests/engine/store/StoreFileQuery.h"
#include "tests/engine/store/WriteAheadLogCommits.h"

namespace engine {
namespace {

// A row of set_aside as SQLite quotes it, so that the kind of every value shows: key|int_value|text_value.
constexpr const char* KEPT_ROWS =
    "SELECT quote(key) || '|' || quote(int_value) || '|' || quote(text_value) FROM set_aside ORDER BY rowid";

const std::string SAVED_GAME(60 * 1024, 'g');  // spans many pages

// The rows the game writes, which must come through whatever else the file holds.
void WriteGoodRows(const std::filesystem::path& file) {
  // One integer, one short text and one long one. The destructor flushes them, so the file is
  // complete when this returns and SQL can then be run on it.
  PreferenceStore store(file);
  store.SetInt("DRAW_MODE", 3);
  store.SetString("STATS", R"({"Won":4})");
  store.SetString("SAVED_GAME", SAVED_GAME);
}

void ExpectGoodRows(const PreferenceStore& store) {
  EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
  EXPECT_EQ(store.GetString("STATS"), R"({"Won":4})");
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of 61,440 characters.
  EXPECT_TRUE(store.GetString("SAVED_GAME") == SAVED_GAME);
}

// Our table was made with NOT NULL and typed columns; other programs' tables of the same columns need not be.
std::vector<std::string> WithTable(const std::string& columns, std::vector<std::string> statements) {
  // Puts four statements in front that rebuild the table with the given columns and copy the good
  // rows over. They must run before the faulty INSERT, which the original table would refuse, for
  // example for its NULL key. SELECT * copies by position, so the columns have to be the same
  // three in the same order. The CHECK of the original table is gone as well.
  statements.insert(statements.begin(),
                    {"ALTER TABLE preferences RENAME TO old", "CREATE TABLE preferences (" + columns + ")",
                     "INSERT INTO preferences SELECT * FROM old", "DROP TABLE old"});
  return statements;
}

// The table's CHECK demands exactly one of int_value and text_value. This setting lets a row with
// both or neither in; it belongs to the connection, so it goes ahead of the INSERT in the same
// list.
const std::string IGNORE_CHECKS = "PRAGMA ignore_check_constraints = ON";

// The entries of logged and kept run in parallel, in the order in which the faulty rows were
// inserted.
struct FaultyRowCase {
  const char* name;
  std::vector<std::string> statements;  // run on a file holding the good rows
  // Per faulty row: what its one warning says (the key, then the reason), and its row in set_aside.
  std::vector<std::pair<std::string, std::string>> logged;
  // In the format of KEPT_ROWS, where quote() shows the kind: 'seven' is a text, X'0102' binary
  // data, 1.5 a number, NULL no value.
  std::vector<std::string> kept;
};

TEST_F(PreferenceStoreTest, ARowTheGameNeverWritesIsSetAsideAloneAndEveryOtherRowIsKept) {
  // An INTEGER column converts what it can without loss and stores the rest as it came: '7' would
  // turn into the integer 7, while 1.5 and 'seven' stay a fraction and a text. A TEXT column would
  // likewise turn the key 7 into '7', so that case needs the untyped table. The two integers out
  // of range lie one step past the limits of a 32-bit int, 2147483647 and -2147483648.
  const std::vector<FaultyRowCase> cases = {
      {"fractional number",
       {"INSERT INTO preferences VALUES ('VEGAS_SCORE', 1.5, NULL)"},
       {{"\"VEGAS_SCORE\"", "it holds the number 1.5 where an integer belongs"}},
       {"'VEGAS_SCORE'|1.5|NULL"}},
      {"integer above int",
       {"INSERT INTO preferences VALUES ('VEGAS_SCORE', 2147483648, NULL)"},
       {{"\"VEGAS_SCORE\"", "its integer 2147483648 is out of the range of int"}},
       {"'VEGAS_SCORE'|2147483648|NULL"}},
      {"integer below int",
       {"INSERT INTO preferences VALUES ('VEGAS_SCORE', -2147483649, NULL)"},
       {{"\"VEGAS_SCORE\"", "its integer -2147483649 is out of the range of int"}},
       {"'VEGAS_SCORE'|-2147483649|NULL"}},
      {"binary data for an integer",
       {"INSERT INTO preferences VALUES ('VEGAS_SCORE', x'0102', NULL)"},
       {{"\"VEGAS_SCORE\"", "it holds 2 bytes of binary data where an integer belongs"}},
       {"'VEGAS_SCORE'|X'0102'|NULL"}},
      {"text for an integer",
       {"INSERT INTO preferences VALUES ('VEGAS_SCORE', 'seven', NULL)"},
       {{"\"VEGAS_SCORE\"", "it holds a text where an integer belongs"}},
       {"'VEGAS_SCORE'|'seven'|NULL"}},
      {"binary data for a text",
       {"INSERT INTO preferences VALUES ('PLAYER_MOVEMENTS', NULL, x'00ff00')"},
       {{"\"PLAYER_MOVEMENTS\"", "it holds 3 bytes of binary data where a text belongs"}},
       {"'PLAYER_MOVEMENTS'|NULL|X'00FF00'"}},
      {"two values",
       {IGNORE_CHECKS, "INSERT INTO preferences VALUES ('VEGAS_SCORE', 1, 'one')"},
       {{"\"VEGAS_SCORE\"", "it holds two values, the integer 1 and a text"}},
       {"'VEGAS_SCORE'|1|'one'"}},
      {"no value",
       {IGNORE_CHECKS, "INSERT INTO preferences VALUES ('VEGAS_SCORE', NULL, NULL)"},
       {{"\"VEGAS_SCORE\"", "it holds no value"}},
       {"'VEGAS_SCORE'|NULL|NULL"}},
      {"binary key",
       {"INSERT INTO preferences VALUES (x'4b4559', 1, NULL)"},
       {{"without a text key", "its key is 3 bytes of binary data, not a text"}},
       {"X'4B4559'|1|NULL"}},
      {"no key",
       WithTable("key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT",
                 {"INSERT INTO preferences VALUES (NULL, 1, NULL)"}),
       {{"without a text key", "it has no key"}},
       {"NULL|1|NULL"}},
      {"integer key in an untyped table",
       WithTable("key PRIMARY KEY, int_value, text_value",
                 {"INSERT INTO preferences VALUES (7, 1, NULL)",
                  "INSERT INTO preferences VALUES ('REAL_TEXT', NULL, 2.5)"}),
       {{"without a text key", "its key is the integer 7, not a text"},
        {"\"REAL_TEXT\"", "it holds the number 2.5 where a text belongs"}},
       {"7|1|NULL", "'REAL_TEXT'|NULL|2.5"}},
      {"several faulty rows",
       {"INSERT INTO preferences VALUES ('VEGAS_SCORE', 1.5, NULL)",
        "INSERT INTO preferences VALUES ('PLAYER_MOVEMENTS', NULL, x'00')",
        "INSERT INTO preferences VALUES (x'00', 1, NULL)"},
       {{"\"VEGAS_SCORE\"", "it holds the number 1.5 where an integer belongs"},
        {"\"PLAYER_MOVEMENTS\"", "it holds 1 byte of binary data where a text belongs"},
        {"without a text key", "its key is 1 byte of binary data, not a text"}},
       {"'VEGAS_SCORE'|1.5|NULL", "'PLAYER_MOVEMENTS'|NULL|X'00'", "X'00'|1|NULL"}},
  };
  for (const FaultyRowCase& faulty : cases) {
    SCOPED_TRACE(faulty.name);
    // Each case starts from a new file; rows set aside by the case before would otherwise be
    // counted again.
    std::filesystem::remove(File());
    WriteGoodRows(File());
    RunOnFile(File(), faulty.statements);
    // Writing the good rows opened a store as well, and the count below is for the next opening
    // alone.
    Log::ClearCaptured();

    {
      PreferenceStore store(File());

      ExpectGoodRows(store);
      // A faulty row reads as an absent key, not as a value bent into shape: 1.5 does not become
      // 1.
      EXPECT_FALSE(store.HasKey("VEGAS_SCORE"));
      EXPECT_FALSE(store.HasKey("PLAYER_MOVEMENTS"));
      // Has to stop the test on a mismatch, because the loop indexes the captured lines by the
      // position in logged.
      ASSERT_EQ(Log::Captured().size(), faulty.logged.size());
      for (std::size_t i = 0; i < faulty.logged.size(); ++i) {
        const Log::Line& line = Log::Captured()[i];
        EXPECT_EQ(line.level, Log::Level::WARNING);
        EXPECT_NE(line.text.find(faulty.logged[i].first), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(faulty.logged[i].second), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(File().string()), std::string::npos) << line.text;
      }
      // Faulty rows alone do not condemn the file: it stays in place and no copy is made.
      EXPECT_TRUE(DamagedCopies(Folder()).empty());
      // Set aside on opening, before the game changes anything.
      EXPECT_FALSE(store.HasPendingChanges());
      // The store is still open, so the flush in its destructor has had no part in these rows.
      EXPECT_EQ(QueryFile(File(), KEPT_ROWS), faulty.kept);
      // Looks in both tables because a long text such as SAVED_GAME may be held in text_chunks.
      // The faulty rows must be gone from preferences, those with a NULL or binary key included.
      EXPECT_EQ(
          QueryFile(File(), "SELECT key FROM preferences UNION SELECT key FROM text_chunks ORDER BY key"),
          (std::vector<std::string>{"DRAW_MODE", "SAVED_GAME", "STATS"}));
    }

    const std::vector<std::string> reasons = QueryFile(File(), "SELECT reason FROM set_aside ORDER BY rowid");
    ASSERT_EQ(reasons.size(), faulty.logged.size());
    // The reason in the table is the whole text, equal to the part that the warning had to
    // contain.
    for (std::size_t i = 0; i < reasons.size(); ++i) EXPECT_EQ(reasons[i], faulty.logged[i].second);
    // GLOB must match a value from end to end, so the count equals the number of kept rows only if
    // each has a full timestamp ending in Z.
    EXPECT_EQ(QueryFile(File(),
                        "SELECT count(*) FROM set_aside WHERE set_aside_at GLOB "
                        "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'"),
              std::vector<std::string>{std::to_string(faulty.kept.size())});
    Log::ClearCaptured();
    // The rows have left preferences, so a second opening finds nothing faulty and warns of
    // nothing.
    PreferenceStore reopened(File());
    ExpectGoodRows(reopened);
    EXPECT_TRUE(Log::Captured().empty());
  }
}

TEST_F(PreferenceStoreTest, AFaultyRowUnderAKeyTheGameThenWritesIsKeptBeforeTheWrite) {
  WriteGoodRows(File());
  // 3.25 cannot become an integer without loss, so the INTEGER column keeps the fraction and the
  // row is faulty.
  RunOnFile(File(), {"UPDATE preferences SET int_value = 3.25 WHERE key = 'DRAW_MODE'"});
  PreferenceStore store(File());
  EXPECT_FALSE(store.HasKey("DRAW_MODE"));
  // Writes under the key whose faulty row was just set aside. The old 3.25 must still be in
  // set_aside afterwards, while the key itself reads 1.
  store.SetInt("DRAW_MODE", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(QueryFile(File(), KEPT_ROWS), std::vector<std::string>{"'DRAW_MODE'|3.25|NULL"});
  EXPECT_EQ(PreferenceStore(File()).GetInt("DRAW_MODE"), 1);
}

// What an earlier version wrote: the same table, and nothing beside it.
TEST_F(PreferenceStoreTest, AFileWrittenByAnEarlierVersionOpensUnchanged) {
  RunOnFile(File(),
            {"PRAGMA journal_mode = WAL",
             "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
             "CHECK ((int_value IS NULL) <> (text_value IS NULL)))",
             "INSERT INTO preferences VALUES ('DRAW_MODE', 3, NULL)",
             "INSERT INTO preferences VALUES ('STATS', NULL, '{\"Won\":4}')"});
  // The journal mode is stored in the file's header. The statements above already set WAL, so
  // opening the store has no need to change that byte.
  const std::string bytes = TemporaryFolder::ReadFile(File());
  {
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
    EXPECT_EQ(store.GetString("STATS"), R"({"Won":4})");
    EXPECT_FALSE(store.HasPendingChanges());
    // With nothing pending, a flush and a checkpoint both succeed and must leave the file's bytes
    // as they were.
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Checkpoint());
  }
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_EQ(TemporaryFolder::ReadFile(File()), bytes);
  // Opening alone must not add the side table to a file that has nothing to set aside.
  EXPECT_FALSE(FileHasTable(File(), "set_aside"));
}

// The fault this guards against: a forged statistics text read as absent, then wiped by the next win.
TEST_F(PreferenceStoreTest, ADamagedTextIsKeptInTheTransactionThatReplacesIt) {
  {
    PreferenceStore store(File());
    store.SetString("STATS", R"({"Won":"forged")");
  }
  PreferenceStore store(File());
  store.SetAside("STATS", "not a statistics record");
  // A report by itself counts as a pending change, so it reaches the disk even if the game never
  // writes the key again.
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(store.GetString("STATS"), R"({"Won":"forged")");  // setting aside changes nothing the game reads
  ASSERT_TRUE(store.Flush());
  const std::filesystem::path wal = File().string() + "-wal";
  // Counted after the flush that stored the damaged text in set_aside, so the difference below
  // covers the second flush alone.
  const int commitsBefore = CountCommits(wal);

  store.SetAside("STATS", "not a statistics record");  // already kept: nothing new
  store.SetString("STATS", R"({"Won":1})");
  ASSERT_TRUE(store.Flush());

  // One commit more, for the new STATS: the repeated report adds neither a row nor a commit of its
  // own.
  EXPECT_EQ(CountCommits(wal), commitsBefore + 1);
  EXPECT_EQ(QueryFile(File(), KEPT_ROWS), std::vector<std::string>{R"('STATS'|NULL|'{"Won":"forged"')"});
  EXPECT_EQ(QueryFile(File(), "SELECT reason FROM set_aside"),
            std::vector<std::string>{"not a statistics record"});
  EXPECT_EQ(PreferenceStore(File()).GetString("STATS"), R"({"Won":1})");
  EXPECT_TRUE(Log::Captured().empty());
}

// Each case plays its calls on a new file, then states the rows expected in set_aside and what
// RECORD reads afterwards.
struct SetAsideCase {
  const char* name;
  std::function<void(PreferenceStore&)> play;  // on a store holding RECORD = DAMAGED and DRAW_MODE = 9
  // Makes a later store report the same value again, which can be recognised as kept only by what
  // the file holds.
  bool reportedInTheNextRunToo;
  std::vector<std::string> kept;
  const char* recordAfter;  // nullptr: absent
};

TEST_F(PreferenceStoreTest, EachDistinctDamagedValueIsKeptOnceAndNothingElse) {
  const std::vector<SetAsideCase> cases = {
      {"kept without a change",
       [](PreferenceStore& store) { store.SetAside("RECORD", "damaged"); },
       false,
       {"'RECORD'|NULL|'{broken'"},
       "{broken"},
      {"reported again and again",
       [](PreferenceStore& store) {
         // Repeats the report before and after a flush, and the next run adds another: four
         // reports of one value, one row.
         store.SetAside("RECORD", "damaged");
         store.SetAside("RECORD", "damaged");
         ASSERT_TRUE(store.Flush());
         store.SetAside("RECORD", "damaged");
       },
       true,
       {"'RECORD'|NULL|'{broken'"},
       "{broken"},
      {"an integer",
       [](PreferenceStore& store) { store.SetAside("DRAW_MODE", "out of its choices"); },
       false,
       {"'DRAW_MODE'|9|NULL"},
       "{broken"},
      {"two values under one key",
       [](PreferenceStore& store) {
         // No flush comes between these calls, so each report must take the value as it is at that
         // moment. Taken at the flush, both rows would hold "{}", which was never reported.
         store.SetAside("RECORD", "damaged");
         store.SetString("RECORD", "{also broken");
         store.SetAside("RECORD", "damaged");
         store.SetString("RECORD", "{}");
       },
       false,
       {"'RECORD'|NULL|'{broken'", "'RECORD'|NULL|'{also broken'"},
       "{}"},
      {"deleted after the report",
       [](PreferenceStore& store) {
         store.SetAside("RECORD", "damaged");
         // The value was reported before the deletion, so it is kept although the key is gone by
         // the time of the flush.
         store.DeleteKey("RECORD");
       },
       false,
       {"'RECORD'|NULL|'{broken'"},
       nullptr},
      {"an absent key",
       [](PreferenceStore& store) {
         // An absent key has no value to keep, so the report leaves nothing to flush.
         store.SetAside("NEVER_WRITTEN", "damaged");
         EXPECT_FALSE(store.HasPendingChanges());
       },
       false,
       {},
       "{broken"},
  };
  for (const SetAsideCase& setAside : cases) {
    SCOPED_TRACE(setAside.name);
    std::filesystem::remove(File());
    {
      PreferenceStore store(File());
      store.SetString("RECORD", "{broken");
      store.SetInt("DRAW_MODE", 9);
    }
    {
      PreferenceStore store(File());
      // The store's destructor then flushes whatever the case left pending; most cases do not
      // flush themselves.
      setAside.play(store);
    }
    if (setAside.reportedInTheNextRunToo) {
      PreferenceStore store(File());
      store.SetAside("RECORD", "damaged");
    }
    // No row expected means no table either, and a query on a missing table would fail, so this is
    // asked separately.
    if (setAside.kept.empty()) {
      EXPECT_FALSE(FileHasTable(File(), "set_aside"));
    } else {
      EXPECT_EQ(QueryFile(File(), KEPT_ROWS), setAside.kept);
    }
    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.HasKey("RECORD"), setAside.recordAfter != nullptr);
    // Comparing a string with a null pointer is undefined, so the value is read only where one is
    // expected.
    if (setAside.recordAfter != nullptr) {
      EXPECT_EQ(reopened.GetString("RECORD"), setAside.recordAfter);
    }
    EXPECT_EQ(reopened.GetInt("DRAW_MODE"), 9);
  }
  // Reports by the game are stored without a log line, unlike the faulty rows that the store finds
  // on opening. This covers all the cases above.
  EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace engine
