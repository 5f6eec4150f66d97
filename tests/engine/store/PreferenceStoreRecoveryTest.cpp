/*
 * Opens stores on unusable files, on a path that cannot be opened, with too little room to write
 * and after a killed process, and checks what survives. The helpers build the bytes of a damaged
 * file under a scratch path; a test puts such bytes where the store expects its file, opens it,
 * then looks at the log, at the copies moved aside and at the values still readable. The captured
 * log and the folder carry over from step to step, so the loop over cases clears both before each
 * opening. What reached the disk is read through a second store on the same file.
 */
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/DamagedCopies.h"
#include "tests/engine/store/FileSizeLimit.h"
#include "tests/engine/store/PreferenceStoreFixture.h"

namespace engine {
namespace {

// Runs the statements on a new database and returns the bytes of its file. The inner block
// destroys the database before the file is read, and the file is removed because the cases share
// one scratch path: a leftover table would make the next CREATE TABLE fail.
std::string DatabaseWith(const std::filesystem::path& file, const std::vector<const char*>& statements) {
  {
    SqliteDatabase database(file);
    // Each statement is a temporary that is gone before the next one is prepared. An INSERT can be
    // prepared only once the CREATE TABLE before it has run.
    for (const char* sql : statements) SqliteStatement(database.Handle(), sql).Run();
  }
  std::string bytes = TemporaryFolder::ReadFile(file);
  std::filesystem::remove(file);
  return bytes;
}

// 200 texts of 700 characters make 140,000 bytes, so the file has many pages and half of it still
// starts with a whole header but lacks pages that the header counts.
std::string TruncatedStore(const std::filesystem::path& file) {
  {
    PreferenceStore store(file);
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(700, 'a' + i % 26));
  }
  std::string bytes = TemporaryFolder::ReadFile(file);
  std::filesystem::remove(file);
  return bytes.substr(0, bytes.size() / 2);
}

// A whole store file whose header names a schema format that SQLite does not know.
std::string UnknownSchemaFormat(const std::filesystem::path& file) {
  { PreferenceStore(file).SetString("key0", "x"); }
  // The store above is a temporary, destroyed at the end of its statement, which flushes key0
  // before the file is read.
  std::string bytes = TemporaryFolder::ReadFile(file);
  std::filesystem::remove(file);
  bytes[47] = 5;  // the last byte of the big-endian schema format number, which goes up to 4
  return bytes;
}

// A whole store file whose header names a write format that SQLite does not know, which SQLite then reads
// but never writes.
std::string UnknownWriteFormat(const std::filesystem::path& file) {
  std::string bytes = UnknownSchemaFormat(file);
  // Puts back a schema format that SQLite knows, so that the write format is the one thing wrong
  // with the header.
  bytes[47] = 4;
  bytes[18] = 96;  // the write format, 1 or 2 in every file SQLite writes
  return bytes;
}

// A builder may use the scratch path for a file of its own but must leave nothing there, since the
// next case gets the same path.
struct DamagedCase {
  const char* name;
  std::function<std::string(const std::filesystem::path& scratch)> makeBytes;
};

TEST_F(PreferenceStoreTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<DamagedCase> cases = {
      {"garbage", [](const auto&) { return std::string(3000, '#') + "not a database"; }},
      {"truncated", TruncatedStore},
      {"a header with an unknown schema format", UnknownSchemaFormat},
      {"a header with an unknown write format", UnknownWriteFormat},
      {"wrong columns",
       [](const auto& scratch) {
         return DatabaseWith(scratch, {"CREATE TABLE preferences (name TEXT, value TEXT)",
                                       "INSERT INTO preferences VALUES ('key0', 'x')"});
       }},
      {"no primary key",
       [](const auto& scratch) {
         // Nullable or untyped columns alone do not condemn a file, as the set-aside tests show.
         // Here PRIMARY KEY is missing, so nothing stops two rows from having the same key.
         return DatabaseWith(scratch,
                             {"CREATE TABLE preferences (key TEXT, int_value INTEGER, text_value TEXT)",
                              "INSERT INTO preferences VALUES ('key0', 1, NULL)"});
       }},
      {"a table without row ids",
       [](const auto& scratch) {
         return DatabaseWith(scratch, {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value "
                                       "INTEGER, text_value TEXT) WITHOUT ROWID",
                                       "INSERT INTO preferences VALUES ('key0', 1, NULL)"});
       }},
      {"a view in place of the table",
       [](const auto& scratch) {
         // A SELECT on this view gives the expected columns and row, but SQLite refuses to insert
         // into a view that has no trigger for it.
         return DatabaseWith(scratch,
                             {"CREATE TABLE rows (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)",
                              "INSERT INTO rows VALUES ('key0', 1, NULL)",
                              "CREATE VIEW preferences AS SELECT key, int_value, text_value FROM rows"});
       }},
      {"a set_aside table that is not ours",
       [](const auto& scratch) {
         // The preferences table could be read here, yet the whole file is expected to move, key0
         // included, because a table beside it has other columns.
         return DatabaseWith(scratch,
                             {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                              "text_value TEXT)",
                              "INSERT INTO preferences VALUES ('key0', 1, NULL)",
                              "CREATE TABLE set_aside (what TEXT, why TEXT)"});
       }},
      {"a text_chunks table that is not ours",
       [](const auto& scratch) {
         return DatabaseWith(scratch,
                             {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                              "text_value TEXT)",
                              "INSERT INTO preferences VALUES ('key0', 1, NULL)",
                              "CREATE TABLE text_chunks (key TEXT, part INTEGER, bytes BLOB)"});
       }},
      {"a text_chunks table without row ids",
       [](const auto& scratch) {
         return DatabaseWith(
             scratch, {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                       "text_value TEXT)",
                       "INSERT INTO preferences VALUES ('key0', 1, NULL)",
                       "CREATE TABLE text_chunks (key TEXT NOT NULL, chunk INTEGER NOT NULL, is_last "
                       "INTEGER NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (key, chunk)) WITHOUT ROWID"});
       }},
      {"a set_aside_chunks table that is not ours",
       [](const auto& scratch) {
         return DatabaseWith(scratch,
                             {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                              "text_value TEXT)",
                              "INSERT INTO preferences VALUES ('key0', 1, NULL)",
                              "CREATE TABLE set_aside_chunks (key, chunk, bytes)"});
       }},
  };
  for (const DamagedCase& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    // The cases share one folder: a copy left by the case before would make the count below 2
    // instead of 1.
    for (const auto& copy : DamagedCopies(Folder())) std::filesystem::remove(copy);
    std::filesystem::remove(File());
    const std::string bytes = damaged.makeBytes(Folder() / "scratch.db");
    TemporaryFolder::WriteFile(File(), bytes);
    // Building the bytes may have opened stores too, so the log is emptied for the count to cover
    // the opening below alone.
    Log::ClearCaptured();

    PreferenceStore store(File());

    // With exactly one line captured, the checks for the word, the file's path and the copy's path
    // all speak of that same line.
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_TRUE(Log::Contains("damaged"));
    EXPECT_TRUE(Log::Contains(File().string()));
    const auto copies = DamagedCopies(Folder());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TemporaryFolder::ReadFile(copies[0]), bytes);
    EXPECT_TRUE(Log::Contains(copies[0].string()));
    EXPECT_FALSE(store.HasKey("key0"));

    // The store must also work after the move: it writes to a new file under the old name, and a
    // second store reads the value from there.
    store.SetInt("after", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(File()).GetInt("after"), 1);
  }
}

TEST_F(PreferenceStoreTest, ASecondDamageKeepsTheFirstCopy) {
  // Both texts are shorter than the 100 bytes of an SQLite header, and they differ, so each copy
  // can be told by its content.
  TemporaryFolder::WriteFile(File(), "first damage, not a database at all");
  { PreferenceStore store(File()); }
  // The first opening may have left a new store file here; it has to make way for the second
  // damaged one.
  std::filesystem::remove(File());
  TemporaryFolder::WriteFile(File(), "second damage, not a database either");
  { PreferenceStore store(File()); }

  std::vector<std::string> contents;
  for (const auto& copy : DamagedCopies(Folder())) contents.push_back(TemporaryFolder::ReadFile(copy));
  // Sorting makes the comparison independent of the order in which the copies are listed. Had the
  // second copy taken the name of the first, one text would be missing.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage, not a database at all",
                                                "second damage, not a database either"}));
}

// The log may hold the newest committed pages: a copy without it is no use to whoever examines it.
TEST_F(PreferenceStoreTest, TheLogOfADamagedFileMovesWithIt) {
  const std::string fileBytes = std::string(4096, '#') + "damaged";
  const std::string logBytes = std::string(8192, '~') + "log of the damaged file";
  TemporaryFolder::WriteFile(File(), fileBytes);
  TemporaryFolder::WriteFile(File().string() + "-wal", logBytes);

  PreferenceStore store(File());

  const auto copies = DamagedCopies(Folder());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TemporaryFolder::ReadFile(copies[0]), fileBytes);
  // SQLite looks for a log under the database's name plus "-wal", so the moved log must follow the
  // copy's new name to be found with it.
  EXPECT_EQ(TemporaryFolder::ReadFile(copies[0].string() + "-wal"), logBytes);
  store.SetInt("after", 1);
  ASSERT_TRUE(store.Flush());
  // This path now belongs to the new store, which must not take up the old log.
  EXPECT_NE(TemporaryFolder::ReadFile(File().string() + "-wal"), logBytes);
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndNeverReportedAsWritten) {
  // SQLite cannot open a directory as a database, whatever rights the user running the test has.
  std::filesystem::create_directory(File());
  PreferenceStore store(File());
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_TRUE(DamagedCopies(Folder()).empty());
  EXPECT_TRUE(std::filesystem::is_directory(File()));

  store.SetInt("DRAW_MODE", 3);
  EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
  Log::ClearCaptured();
  // The value is readable from memory, but a flush must not claim it was written. The second call
  // shows that the first failure did not drop the change.
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.HasPendingChanges());
  // The line when it was opened said that this run keeps the preferences in memory.
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, AFailedFlushKeepsItsChangesForTheNextOne) {
  PreferenceStore store(File());
  store.SetString("STATS", "before");
  ASSERT_TRUE(store.Flush());
  store.SetString("STATS", "after");
  store.SetInt("DRAW_MODE", 3);  // written before the large value, so only one transaction keeps it out
  // 262,144 bytes cannot fit under the limit of 65,536 set below, so the flush has to fail
  // partway.
  store.SetString("SAVED_GAME", std::string(256 * 1024, 's'));
  store.DeleteKey("NEVER_THERE");
  Log::ClearCaptured();
  {
    FileSizeLimit diskFull(64 * 1024);
    EXPECT_FALSE(store.Flush());
  }
  EXPECT_EQ(Log::Captured().size(), 1u);
  EXPECT_TRUE(Log::Contains(File().string()));
  EXPECT_TRUE(store.HasPendingChanges());
  {
    // Reads what is on disk: the old STATS and none of the new keys, so the small values that came
    // before the large one were rolled back with it.
    PreferenceStore observer(File());
    EXPECT_EQ(observer.GetString("STATS"), "before");
    EXPECT_FALSE(observer.HasKey("DRAW_MODE"));
    EXPECT_FALSE(observer.HasKey("SAVED_GAME"));
  }

  // Nothing is set again before this retry, so the values read below come from the changes that
  // the failed flush left pending.
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasPendingChanges());
  PreferenceStore observer(File());
  EXPECT_EQ(observer.GetString("STATS"), "after");
  EXPECT_EQ(observer.GetInt("DRAW_MODE"), 3);
  EXPECT_EQ(observer.GetString("SAVED_GAME").size(), 256u * 1024u);
}

TEST_F(PreferenceStoreTest, FlushedValuesSurviveAProcessKilledRightAfterTheFlush) {
  // The child is a copy of the test process and must not return into the test framework, so each
  // of its ways out is a signal or _exit.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PreferenceStore store(File());
    store.SetInt("DRAW_MODE", 3);
    store.SetString("SAVED_GAME", R"({"Score":12})");
    const bool flushed = store.Flush();
    // Set after the flush and thus expected to be lost; finding it later would mean that something
    // else wrote to the file.
    store.SetInt("UNFLUSHED", 1);
    if (!flushed) _exit(2);
    // No destructor runs: nothing but the flush itself may have put the values on disk.
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Exit codes 2 (the flush failed) and 3 (the signal did not end the child) are normal exits, so
  // both fail here and the message shows which it was.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PreferenceStore store(File());
  EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
  EXPECT_EQ(store.GetString("SAVED_GAME"), R"({"Score":12})");
  EXPECT_FALSE(store.HasKey("UNFLUSHED"));
  // Opening after the kill must be silent. Lines the child logged are in its own memory and cannot
  // appear here.
  EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace engine
