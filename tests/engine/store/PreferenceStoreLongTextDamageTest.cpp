/*
 * Checks what happens to a long text, kept as numbered chunks in text_chunks, when its rows no
 * longer make a whole. Each case writes good values through a store, damages the closed file with
 * SQL and opens it again. Opening must move the damaged rows to set_aside_chunks, log one warning
 * and leave the other values readable. The last test does the same on a file that cannot be
 * written, where nothing may move until a later run can write.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/DamagedCopies.h"
#include "tests/engine/store/FileSizeLimit.h"
#include "tests/engine/store/LongTexts.h"
#include "tests/engine/store/PreferenceStoreFixture.h"
#include "tests/engine/store/StoreFileQuery.h"

namespace engine {
namespace {

// The seeds are fixed, so each run has the same bytes. This text is also stored in chunks but
// stays undamaged, to show that the damage to its neighbour does not spread.
const std::string SAVED_GAME = LongText(30000, 11);
const std::string HISTORY = LongText(25000, 12);  // the text the cases damage, in seven chunks

// There is no Flush here: the store writes its pending changes when it is destroyed, so the file
// is complete and closed on return.
void WriteGoodValues(const std::filesystem::path& file) {
  PreferenceStore store(file);
  store.SetInt("DRAW_MODE", 3);
  store.SetString("STATS", R"({"Won":4})");
  store.SetString("SAVED_GAME", SAVED_GAME);
  store.SetString("PLAYER_MOVEMENTS", HISTORY);
}

void ExpectGoodValues(const PreferenceStore& store) {
  EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
  EXPECT_EQ(store.GetString("STATS"), R"({"Won":4})");
  // Compared with == inside EXPECT_TRUE because EXPECT_EQ would print both long texts on failure.
  EXPECT_TRUE(store.GetString("SAVED_GAME") == SAVED_GAME);
}

// The page where the b-tree of a table or index begins. A name that is not in the schema gives no
// row, and at(0) throws.
std::string RootPage(const std::filesystem::path& file, const std::string& name) {
  return QueryFile(file, "SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'").at(0);
}

// A unique index is only enforced when rows are written through it: a file changed by other means can hold
// a chunk twice. Here a twin of the table, with a plain index that lets chunk 1 be there twice, takes the
// place of text_chunks and its index, and the original takes the twin's: both stay sound b-trees.
void PutChunkOneThereTwice(const std::filesystem::path& file) {
  // The second INSERT adds another chunk 1 with the same key and is_last but other bytes, which
  // the plain index accepts.
  RunOnFile(file, {"CREATE TABLE twin (key TEXT NOT NULL, chunk INTEGER NOT NULL, is_last INTEGER NOT NULL, "
                   "bytes BLOB NOT NULL)",
                   "INSERT INTO twin SELECT key, chunk, is_last, bytes FROM text_chunks ORDER BY rowid",
                   "INSERT INTO twin SELECT key, chunk, is_last, x'0102' FROM text_chunks WHERE key = "
                   "'PLAYER_MOVEMENTS' AND chunk = 1",
                   "CREATE INDEX twin_index ON twin (key, chunk)"});
  // Table and index must change places together, as index entries point at the rowids of their own
  // table. The second name is the one SQLite gives to the index it makes for a uniqueness
  // constraint.
  const std::vector<std::pair<std::string, std::string>> swaps = {
      {"text_chunks", "twin"}, {"sqlite_autoindex_text_chunks_1", "twin_index"}};
  // SQLite refuses updates of sqlite_schema without this setting. It holds only for the connection
  // that sets it, so it leads the same list as the updates.
  std::vector<std::string> statements = {"PRAGMA writable_schema = ON"};
  for (const auto& [ours, twin] : swaps) {
    // All root pages are read while the statements are only being collected. Reading one after its
    // first update would give the twin's page twice.
    const std::string ourRoot = RootPage(file, ours);
    const std::string twinRoot = RootPage(file, twin);
    statements.push_back("UPDATE sqlite_schema SET rootpage = " + twinRoot + " WHERE name = '" + ours + "'");
    statements.push_back("UPDATE sqlite_schema SET rootpage = " + ourRoot + " WHERE name = '" + twin + "'");
  }
  RunOnFile(file, statements);
}

// A row of text_chunks or set_aside_chunks as SQLite quotes it, so that the kind of every value shows.
const std::string QUOTED_CHUNK =
    "quote(key) || '|' || quote(chunk) || '|' || quote(is_last) || '|' || quote(bytes)";

// One way to damage the file, and what opening it must then log, set aside and return.
struct DamagedTextCase {
  const char* name;
  // Empty for the one case that plain SQL on the table cannot make, because its unique index
  // forbids it; PutChunkOneThereTwice is used instead.
  std::vector<std::string> statements;  // run on a file holding the good values
  // A condition for WHERE. It is used before opening to note the rows and afterwards to check that
  // none is left.
  std::string damagedRows;              // which rows of text_chunks make up the damaged text
  std::string keyName;                  // and how its one warning names it
  std::string reason;
  // Without a value the key must be absent altogether, not read as an empty or shortened text.
  std::optional<std::string> history;  // what PLAYER_MOVEMENTS reads as afterwards
};

TEST_F(PreferenceStoreTest, ALongTextThatIsNotWholeIsSetAsideWithAllItsChunksAndTheRestIsKept) {
  const std::string movements = "key = 'PLAYER_MOVEMENTS'";
  const std::string ofMovements = "WHERE " + movements;
  // The text's seven chunks are numbered 0 to 6 and only 6 is marked last. So marking 3 as last as
  // well makes chunk 4 the first one out of place, and a new chunk 7 comes after the last. The row
  // with a binary key belongs to no text, so there PLAYER_MOVEMENTS itself stays whole.
  const std::vector<DamagedTextCase> cases = {
      {"a chunk missing",
       {"DELETE FROM text_chunks " + ofMovements + " AND chunk = 2"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 2 is missing",
       std::nullopt},
      {"the first chunk missing",
       {"DELETE FROM text_chunks " + ofMovements + " AND chunk = 0"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 0 is missing",
       std::nullopt},
      {"the last chunk missing",
       {"DELETE FROM text_chunks " + ofMovements + " AND chunk = 6"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunks after chunk 5 are missing: none is marked last",
       std::nullopt},
      {"a chunk there twice",
       {},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 1 is there twice",
       std::nullopt},
      {"a chunk after the last",
       {"INSERT INTO text_chunks VALUES ('PLAYER_MOVEMENTS', 7, 0, x'00')"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 7 comes after its last chunk, 6",
       std::nullopt},
      {"two chunks marked last",
       {"UPDATE text_chunks SET is_last = 1 " + ofMovements + " AND chunk = 3"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 4 comes after its last chunk, 3",
       std::nullopt},
      {"a negative chunk",
       {"INSERT INTO text_chunks VALUES ('PLAYER_MOVEMENTS', -1, 0, x'00')"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk -1 is out of range",
       std::nullopt},
      {"a chunk numbered with a fraction",
       {"UPDATE text_chunks SET chunk = 1.5 " + ofMovements + " AND chunk = 1"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "one of its chunks is numbered with the number 1.5, not an integer",
       std::nullopt},
      {"a chunk numbered with a text",
       {"UPDATE text_chunks SET chunk = 'one' " + ofMovements + " AND chunk = 1"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "one of its chunks is numbered with a text, not an integer",
       std::nullopt},
      {"a chunk marked last with 2",
       {"UPDATE text_chunks SET is_last = 2 " + ofMovements + " AND chunk = 6"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 6 is marked last with the integer 2, not with 0 or 1",
       std::nullopt},
      {"a chunk marked last with a text",
       {"UPDATE text_chunks SET is_last = 'yes' " + ofMovements + " AND chunk = 6"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 6 is marked last with a text, not with 0 or 1",
       std::nullopt},
      {"a chunk of text instead of bytes",
       {"UPDATE text_chunks SET bytes = CAST(bytes AS TEXT) " + ofMovements + " AND chunk = 3"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 3 holds a text where bytes belong",
       std::nullopt},
      {"a chunk of a number instead of bytes",
       {"UPDATE text_chunks SET bytes = 12 " + ofMovements + " AND chunk = 3"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "its chunk 3 holds the integer 12 where bytes belong",
       std::nullopt},
      {"a chunk without a text key",
       {"INSERT INTO text_chunks VALUES (x'4b4559', 0, 1, x'00')"},
       "typeof(key) <> 'text'",
       "without a text key",
       "its key is 3 bytes of binary data, not a text",
       HISTORY},
      // Only an earlier version, which knows nothing of chunks, writes a long text whole: it is the newer.
      {"kept whole in the preferences table too",
       {"INSERT INTO preferences VALUES ('PLAYER_MOVEMENTS', NULL, 'written whole')"},
       movements,
       "\"PLAYER_MOVEMENTS\"",
       "it is kept whole in the preferences table too",
       std::string("written whole")},
  };
  for (const DamagedTextCase& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    // Removes the rows set aside by the case before along with everything else.
    std::filesystem::remove(File());
    WriteGoodValues(File());
    // The cases name chunks by number up to 6, so they only mean something if the text is split
    // into exactly seven.
    ASSERT_EQ(ChunkRows(File(), "PLAYER_MOVEMENTS"), 7u);
    if (damaged.statements.empty()) {
      PutChunkOneThereTwice(File());
    } else {
      RunOnFile(File(), damaged.statements);
    }
    // Noted before the store is opened, since opening moves these rows. Sorting by the quoted row
    // gives a fixed order for the comparison with set_aside_chunks.
    const std::vector<std::string> rows = QueryFile(
        File(), "SELECT " + QUOTED_CHUNK + " FROM text_chunks WHERE " + damaged.damagedRows + " ORDER BY 1");
    Log::ClearCaptured();
    {
      PreferenceStore store(File());

      ExpectGoodValues(store);
      EXPECT_EQ(store.HasKey("PLAYER_MOVEMENTS"), damaged.history.has_value());
      if (damaged.history) {
        EXPECT_TRUE(store.GetString("PLAYER_MOVEMENTS") == *damaged.history);
      }
      // One line for the whole text, however many chunks it has. It is an ASSERT because the line
      // is indexed next.
      ASSERT_EQ(Log::Captured().size(), 1u);
      const Log::Line& line = Log::Captured()[0];
      EXPECT_EQ(line.level, Log::Level::WARNING);
      for (const std::string& part : {damaged.keyName, damaged.reason, File().string()})
        EXPECT_NE(line.text.find(part), std::string::npos) << line.text;
      EXPECT_TRUE(DamagedCopies(Folder()).empty());
      // Set aside on opening, before the game changes anything.
      EXPECT_FALSE(store.HasPendingChanges());
    }
    // All the rows of the text must be there, the sound ones too, with the type and bytes of each
    // value unchanged.
    EXPECT_TRUE(QueryFile(File(), "SELECT " + QUOTED_CHUNK + " FROM set_aside_chunks ORDER BY 1") == rows);
    // The stored reason is the same wording as in the warning, and the same for each row.
    EXPECT_EQ(QueryFile(File(), "SELECT DISTINCT reason FROM set_aside_chunks"),
              std::vector<std::string>{damaged.reason});
    EXPECT_EQ(QueryFile(File(), "SELECT count(*) FROM text_chunks WHERE " + damaged.damagedRows),
              std::vector<std::string>{"0"});

    // The second opening must be silent: the damage was dealt with by the first and is not
    // reported again.
    Log::ClearCaptured();
    {
      PreferenceStore reopened(File());
      ExpectGoodValues(reopened);
      EXPECT_EQ(reopened.HasKey("PLAYER_MOVEMENTS"), damaged.history.has_value());
      EXPECT_TRUE(Log::Captured().empty());
      // A key whose text was set aside can be used again. The new text is a byte longer than the
      // old, so reading it back cannot be mistaken for the old one.
      reopened.SetString("PLAYER_MOVEMENTS", HISTORY + "]");
    }
    EXPECT_TRUE(PreferenceStore(File()).GetString("PLAYER_MOVEMENTS") == HISTORY + "]");
  }
}

// A full disk keeps the file from being written: the damaged text is named, left where it is, and set
// aside by the first run that can write.
TEST_F(PreferenceStoreTest, ADamagedLongTextInAFileThatCannotBeWrittenIsLeftInPlace) {
  WriteGoodValues(File());
  RunOnFile(File(), {"DELETE FROM text_chunks WHERE key = 'PLAYER_MOVEMENTS' AND chunk = 2"});
  // The whole file as it is after the damage, to show later that not a byte was changed.
  const std::string bytes = TemporaryFolder::ReadFile(File());
  Log::ClearCaptured();
  {
    // Declared before the store and so destroyed after it: the limit is still in force while the
    // store closes.
    FileSizeLimit diskFull(1024);
    PreferenceStore store(File());
    ExpectGoodValues(store);
    EXPECT_FALSE(store.HasKey("PLAYER_MOVEMENTS"));
    // Two lines: the first names the damage, the second says that the store is read-only.
    ASSERT_EQ(Log::Captured().size(), 2u);
    EXPECT_NE(Log::Captured()[0].text.find("its chunk 2 is missing"), std::string::npos);
    EXPECT_NE(Log::Captured()[1].text.find("read-only"), std::string::npos);
  }
  EXPECT_EQ(TemporaryFolder::ReadFile(File()), bytes);
  // Seven chunks less the one deleted above.
  EXPECT_EQ(ChunkRows(File(), "PLAYER_MOVEMENTS"), 6u);

  { PreferenceStore store(File()); }
  // Opening and closing a store with the limit gone was enough, without any change to a value: the
  // six remaining chunks have moved.
  EXPECT_EQ(ChunkRows(File(), "PLAYER_MOVEMENTS"), 0u);
  EXPECT_EQ(QueryFile(File(), "SELECT count(*) FROM set_aside_chunks"), std::vector<std::string>{"6"});
}

}  // namespace
}  // namespace engine
