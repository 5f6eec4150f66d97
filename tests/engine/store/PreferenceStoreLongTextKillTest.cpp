/*
 * Checks that killing the process in the middle of a flush leaves a long text either as it was or
 * as it was to become. Each try rebuilds the starting file, forks a child that changes the history
 * and the saved game and is killed at a chosen write to the log, then reopens the file in the
 * parent and compares both values. The chosen write moves forward by one until a child ends its
 * flush alive, which closes the case.
 */
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/KillAtLogWrite.h"
#include "tests/engine/store/LongTexts.h"
#include "tests/engine/store/PreferenceStoreFixture.h"

namespace engine {
namespace {

const std::string HISTORY = "PLAYER_MOVEMENTS";

struct KillCase {
  const char* name;
  std::optional<std::string> before;      // the history in the file; nullopt: none
  bool beforeWholeInThePreferencesTable;  // as an earlier version wrote it
  std::optional<std::string> after;       // what the flush writes; nullopt deletes it
};

// What the file holds: the history, and the snapshot written in the same flush.
struct Saved {
  std::optional<std::string> history;
  std::string savedGame;
  bool operator==(const Saved&) const = default;
};

void WriteBefore(const std::filesystem::path& file, const KillCase& kill) {
  // The log and its index go together with the database: a log left by the last killed child must
  // not be read into the fresh file. Removing a file that is not there is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  // The store itself would cut a long text into chunks, so the earlier layout is built by hand.
  // The row needs a text, so a case with this flag must set before.
  if (kill.beforeWholeInThePreferencesTable) {
    SqliteDatabase database(file);
    SqliteStatement(database.Handle(), "PRAGMA journal_mode = WAL").Step();
    SqliteStatement(
        database.Handle(),
        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
        "CHECK ((int_value IS NULL) <> (text_value IS NULL)))")
        .Run();
    SqliteStatement insert(database.Handle(), "INSERT INTO preferences VALUES (?1, NULL, ?2)");
    for (const auto& [key, text] :
         {std::pair{HISTORY, *kill.before}, std::pair{std::string("SAVED_GAME"), std::string("before")}}) {
      insert.Bind(1, key);
      insert.Bind(2, text);
      insert.Run();
    }
    return;
  }
  // No Flush is called: the values are written when the store is destroyed at the end of the
  // function.
  PreferenceStore store(file);
  if (kill.before) store.SetString(HISTORY, *kill.before);
  store.SetString("SAVED_GAME", "before");
}

Saved Read(const std::filesystem::path& file) {
  const PreferenceStore store(file);
  // HasKey tells a deleted history from an empty one, which GetString alone would not.
  return {store.HasKey(HISTORY) ? std::optional(store.GetString(HISTORY)) : std::nullopt,
          store.GetString("SAVED_GAME")};
}

// True when the child died before that write to the log; false when its flush was over before it.
bool FlushAndGetKilledAt(const std::filesystem::path& file, const KillCase& kill, int write) {
  const pid_t child = fork();
  if (child == 0) {
    // Install comes before the store opens its file and Arm after it, so the kill is not yet set
    // while the store is opening.
    KillAtLogWrite::Install();
    PreferenceStore store(file);
    KillAtLogWrite::Arm(write);
    if (kill.after) {
      store.SetString(HISTORY, *kill.after);
    } else {
      store.DeleteKey(HISTORY);
    }
    store.SetString("SAVED_GAME", "after");
    // No destructor runs: what the flush left is what the file holds.
    _exit(store.Flush() ? 0 : 2);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    // Death by another signal, such as a crash in the store, fails the test here instead of
    // passing for the planned kill.
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the flush failed";
  return false;
}

TEST_F(PreferenceStoreTest, AKillAtAnyWriteOfAFlushLeavesTheOldOrTheNewLongTextWhole) {
  const std::string text = LongText(30000, 21);
  const std::vector<KillCase> cases = {
      {"a long text grows", text.substr(0, 20000), false,
       WithByteChanged(text.substr(0, 20000), 5) + LongText(9000, 22)},
      {"a long text shrinks within its chunks", text, false, WithByteChanged(text.substr(0, 14000), 7000)},
      {"the same length, three chunks changed", text, false,
       WithByteChanged(WithByteChanged(WithByteChanged(text, 0), 15000), text.size() - 1)},
      {"a long text becomes short", text, false, std::string("short")},
      {"a short text becomes long", std::string("short"), false, text},
      {"a long text is deleted", text, false, std::nullopt},
      {"a long text written whole by an earlier version moves to chunks", text, true,
       WithByteChanged(text, 100)},
  };
  for (const KillCase& kill : cases) {
    SCOPED_TRACE(kill.name);
    const Saved old{kill.before, "before"};
    const Saved young{kill.after, "after"};
    int kills = 0;
    bool newSeen = false;
    // The loop has no end of its own: it stops at the first write number the flush does not reach.
    // If a flush makes 8 writes, tries 1 to 8 are killed and try 9 survives.
    for (int write = 1;; ++write) {
      ASSERT_LT(write, 1000) << "the flush never ended";
      SCOPED_TRACE("killed before write " + std::to_string(write) + " to the log");
      WriteBefore(File(), kill);
      const bool killed = FlushAndGetKilledAt(File(), kill, write);
      // Cleared after the child is gone, so that only opening and reading the cut file is judged:
      // recovery must not log anything.
      Log::ClearCaptured();
      const Saved saved = Read(File());
      EXPECT_TRUE(Log::Captured().empty());
      if (!killed) {
        EXPECT_TRUE(saved == young);
        break;
      }
      ++kills;
      // The new values may already be in place although the child was killed. From then on each
      // later kill must find them too: new at write 7 and old at write 8 would fail below.
      if (saved == young) {
        newSeen = true;
        continue;
      }
      EXPECT_TRUE(saved == old) << "a mix: " << (saved.history ? saved.history->size() : 0)
                                << " bytes of history";
      EXPECT_FALSE(newSeen) << "the old text came back after the new one was seen";
    }
    // A frame is two writes: the flush was cut at every one of them.
    EXPECT_GE(kills, 4);
  }
}

}  // namespace
}  // namespace engine
