/*
 * Checks when the store's changes move from SQLite's write-ahead log into the database file: by
 * itself once the log would grow too long, on Checkpoint, and on closing. To tell the two places
 * apart, the tests copy the database file without its log and read the copy, and compare LogBytes
 * with the size of the log file.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/PreferenceStoreFixture.h"

namespace engine {
namespace {

// What a reader finds in the file alone, without the log beside it.
std::string SavedGameInTheFileAlone(const std::filesystem::path& file, const std::filesystem::path& copy) {
  // Only the database file is copied. The store opened on the copy finds no log under that name
  // and sees just what has been folded in.
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  return PreferenceStore(copy).GetString("SAVED_GAME");
}

std::uintmax_t LogFileBytes(const std::filesystem::path& file) {
  return std::filesystem::file_size(file.string() + "-wal");
}

TEST_F(PreferenceStoreTest, FlushesLeaveTheLogInPlaceUntilItPassesItsBound) {
  PreferenceStore store(File());
  std::string savedGame(50 * 1024, 'a');
  store.SetString("SAVED_GAME", savedGame);
  ASSERT_TRUE(store.Flush());
  // Taken while the saved game is still only in the log, so a fold would make the file grow and
  // show up in the check inside the loop.
  const std::uintmax_t fileBytes = std::filesystem::file_size(File());
  std::uint64_t before = store.LogBytes();
  std::uint64_t largestFlush = 0;
  bool folded = false;
  for (std::size_t flush = 1; flush < 1000 && !folded; ++flush) {
    // The letter moves on with each flush, 'b' for the first and 'a' again at the 26th, so no
    // flush repeats the text before it.
    savedGame.assign(savedGame.size(), static_cast<char>('a' + flush % 26));  // every page changes
    store.SetString("SAVED_GAME", savedGame);
    ASSERT_TRUE(store.Flush());
    const std::uint64_t after = store.LogBytes();
    if (after == 0) {
      folded = true;
      // Only the flush that would have taken the log past the bound folds it.
      EXPECT_GT(before + 2 * largestFlush, PreferenceStore::LOG_LIMIT_BYTES);
      // After a fold the log file is still there, cut to no bytes.
      EXPECT_EQ(LogFileBytes(File()), 0u);
      break;
    }
    ASSERT_GT(after, before);
    largestFlush = std::max(largestFlush, after - before);
    EXPECT_LE(after, PreferenceStore::LOG_LIMIT_BYTES);
    ASSERT_EQ(after, LogFileBytes(File()));
    ASSERT_EQ(std::filesystem::file_size(File()), fileBytes) << "flush " << flush << " folded the log";
    before = after;
  }
  ASSERT_TRUE(folded);
  EXPECT_EQ(SavedGameInTheFileAlone(File(), Folder() / "alone.db"), savedGame);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, CheckpointFoldsTheLogIntoTheFileAndLeavesPendingChangesPending) {
  const std::filesystem::path alone = Folder() / "alone.db";
  {
    PreferenceStore store(File());
    store.SetString("SAVED_GAME", std::string(30 * 1024, 'f'));
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(SavedGameInTheFileAlone(File(), alone), "");
    ASSERT_GT(store.LogBytes(), 0u);

    // Set after the flush, so it exists only in memory when Checkpoint runs, and must not reach
    // the file with it.
    store.SetInt("PENDING", 1);
    ASSERT_TRUE(store.Checkpoint());
    EXPECT_EQ(store.LogBytes(), 0u);
    EXPECT_EQ(LogFileBytes(File()), 0u);
    EXPECT_EQ(SavedGameInTheFileAlone(File(), alone), std::string(30 * 1024, 'f'));
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_FALSE(PreferenceStore(File()).HasKey("PENDING"));

    ASSERT_TRUE(store.Flush());
    EXPECT_GT(store.LogBytes(), 0u);
    EXPECT_EQ(store.LogBytes(), LogFileBytes(File()));
    EXPECT_TRUE(store.Checkpoint());
    EXPECT_TRUE(store.Checkpoint());  // nothing left to fold
  }
  // Closing folds the log too, and removes it.
  EXPECT_FALSE(std::filesystem::exists(File().string() + "-wal"));
  // This copy was made after the first checkpoint, so it holds the saved game.
  EXPECT_TRUE(PreferenceStore(alone).HasKey("SAVED_GAME"));
  EXPECT_EQ(PreferenceStore(File()).GetInt("PENDING"), 1);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, ACheckpointThatAReaderHoldsUpFailsAndLaterSucceeds) {
  PreferenceStore store(File());
  store.SetInt("DRAW_MODE", 3);
  ASSERT_TRUE(store.Flush());
  SqliteDatabase reader(File());
  // BEGIN alone holds nothing: the reader's view of the file is fixed by its first read, the Step
  // below.
  SqliteStatement(reader.Handle(), "BEGIN").Run();
  SqliteStatement count(reader.Handle(), "SELECT count(*) FROM preferences");
  ASSERT_TRUE(count.Step());
  // This flush lands in the log behind the reader's view. While that view is in use the log cannot
  // be folded whole and emptied, so Checkpoint reports failure.
  store.SetInt("DRAW_MODE", 1);
  ASSERT_TRUE(store.Flush());
  const std::uint64_t logBytes = store.LogBytes();

  EXPECT_FALSE(store.Checkpoint());
  EXPECT_EQ(store.LogBytes(), logBytes);

  // The unfinished SELECT is reset and the transaction ended, which lets go of the old view.
  count.Reset();
  SqliteStatement(reader.Handle(), "COMMIT").Run();
  EXPECT_TRUE(store.Checkpoint());
  EXPECT_EQ(store.LogBytes(), 0u);
  EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace engine
