/*
 * Checks how a store behaves when its file can be read but not written, and when writing starts to
 * fail while it is open. The first two tests prepare a file, take away the means to write it by
 * permissions or by a size limit, and share one helper that expects loaded values, changes kept in
 * memory and two log lines. Afterwards they open the file normally to see that the old values are
 * still there. The last test switches a write block on and off around an open store and counts the
 * messages for failure and recovery.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/engine/store/FileSizeLimit.h"
#include "tests/engine/store/PreferenceStoreFixture.h"
#include "tests/engine/store/StoreFileQuery.h"
#include "tests/engine/store/UnprivilegedFileAccess.h"

namespace engine {
namespace {

const std::string SAVED_GAME(40 * 1024, 's');
const std::vector<std::string> LOG_FILES = {"-wal", "-shm"};

// The values a test stores, read back through a store, and one row the game never writes beside them.
struct StoredValues {
  int drawMode;
  std::string stats;
};

// Destroying the store at the end writes the values and closes the file, so the callers can go on
// with connections of their own.
void WriteValues(const std::filesystem::path& file) {
  PreferenceStore store(file);
  store.SetInt("DRAW_MODE", 3);
  store.SetString("SAVED_GAME", SAVED_GAME);
}

// Each statement is committed by itself unless the list opens a transaction, so a kill after the
// last one loses none of them.
void RunOn(SqliteDatabase& database, const std::vector<std::string>& statements) {
  for (const std::string& sql : statements) SqliteStatement(database.Handle(), sql).Run();
}

// Commits the statements, then dies without closing the file: what they wrote stays in the log only.
void RunAndGetKilled(const std::filesystem::path& file, const std::vector<std::string>& statements) {
  const pid_t child = fork();
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(child, -1);
  if (child == 0) {
    SqliteDatabase database(file);
    RunOn(database, statements);
    // SIGKILL leaves no time for destructors, so the connection is not closed and its log is not
    // copied into the database. The exit below is reached only if the signal could not be raised,
    // and then the parent's check fails.
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
}

void ExpectValues(const PreferenceStore& store, const StoredValues& expected) {
  EXPECT_EQ(store.GetInt("DRAW_MODE"), expected.drawMode);
  EXPECT_EQ(store.GetString("STATS"), expected.stats);
  EXPECT_TRUE(store.GetString("SAVED_GAME") == SAVED_GAME);
  // The row is in the file, but its value is not an integer, so the store must act as if the key
  // were absent.
  EXPECT_FALSE(store.HasKey("VEGAS_SCORE"));
}

// A store that can read its file but not write it: every value is there, one warning names the row
// the game never writes, one line says that changes stay in memory, and nothing more is said or written.
void ExpectReadOnlyStore(const std::filesystem::path& file, const StoredValues& expected) {
  // The counts below start with the opening of the store, whatever the preparation logged.
  Log::ClearCaptured();
  {
    PreferenceStore store(file);
    ExpectValues(store, expected);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(Log::Captured().size(), 2u);
    EXPECT_EQ(Log::Captured()[0].level, Log::Level::WARNING);
    EXPECT_NE(Log::Captured()[0].text.find("\"VEGAS_SCORE\""), std::string::npos) << Log::Captured()[0].text;
    const std::string& line = Log::Captured()[1].text;
    EXPECT_NE(line.find("read-only"), std::string::npos) << line;
    EXPECT_NE(line.find("memory only for this run"), std::string::npos) << line;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;

    store.SetInt("DRAW_MODE", 2);
    store.SetString("STATS", "changed");
    store.SetAside("SAVED_GAME", "damaged");
    EXPECT_FALSE(store.Flush());
    // The second failing flush must be as silent as the first; the count after the block checks
    // it.
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("DRAW_MODE"), 2);
    EXPECT_EQ(store.GetString("STATS"), "changed");
    EXPECT_FALSE(store.Checkpoint());
    EXPECT_EQ(store.LogBytes(), 0u);
  }
  // Counted after the store is destroyed, so that closing it with pending changes is covered too.
  EXPECT_EQ(Log::Captured().size(), 2u);
}

// Every file in the folder with its bytes, but the log's index, which readers may rebuild.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The index keeps its name with no bytes, so its appearing or vanishing would still show as a
    // difference.
    contents[name] = name.ends_with("-shm") ? std::string() : TemporaryFolder::ReadFile(entry.path());
  }
  return contents;
}

// Tries the real operation instead of reading the mode bits, since a privileged user such as root
// can create files in a folder of mode 0555.
bool CanCreateIn(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "probe";
  const int created = open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
  if (created < 0) return false;
  close(created);
  unlink(probe.c_str());
  return true;
}

bool CanWrite(const std::filesystem::path& file) {
  // Opened without O_CREAT or O_TRUNC, so the probe leaves the file as it is.
  const int opened = open(file.c_str(), O_WRONLY);
  if (opened < 0) return false;
  close(opened);
  return true;
}

struct ReadOnlyCase {
  const char* name;
  mode_t folderMode;
  mode_t fileMode;  // of the log too
  // The last writer was killed: its changes, the row the game never writes among them, are in the log only.
  bool lastWriterKilled;
};

TEST_F(PreferenceStoreTest, AReadOnlyStoreLoadsEveryValueAndKeepsChangesInMemory) {
  const std::vector<ReadOnlyCase> cases = {
      {"read-only file", 0777, 0444, false},
      {"read-only folder", 0555, 0666, false},
      {"read-only folder and file", 0555, 0444, false},
      {"read-only file after a crash", 0777, 0444, true},
      {"read-only folder and file after a crash", 0555, 0444, true},
  };
  std::vector<std::string> notEnforced;
  int index = 0;
  for (const ReadOnlyCase& readOnly : cases) {
    SCOPED_TRACE(readOnly.name);
    // A folder for each case keeps its modes and log files away from the other cases.
    const std::filesystem::path folder = Folder() / ("case" + std::to_string(index++));
    const std::filesystem::path file = folder / "preferences.db";
    std::filesystem::create_directory(folder);
    WriteValues(file);
    // SQLite keeps 1.5 as a real number even in an INTEGER column, which makes a row that can be
    // stored but is no valid integer preference.
    const std::vector<std::string> faultyRow = {"INSERT INTO preferences VALUES ('VEGAS_SCORE', 1.5, NULL)"};
    StoredValues expected{3, ""};
    if (readOnly.lastWriterKilled) {
      // DRAW_MODE goes from 3 to 1 in the log only, so a store that read the database without its
      // log would still give 3 and fail.
      RunAndGetKilled(file, {faultyRow[0], "UPDATE preferences SET int_value = 1 WHERE key = 'DRAW_MODE'",
                             "INSERT INTO preferences VALUES ('STATS', NULL, 'newest')"});
      ASSERT_GT(std::filesystem::file_size(file.string() + "-wal"), 0u);
      expected = {1, "newest"};
    } else {
      SqliteDatabase database(file);
      RunOn(database, faultyRow);
    }
    const auto setModes = [&](mode_t folderMode, mode_t fileMode) {
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        chmod(entry.path().c_str(), fileMode);
      chmod(folder.c_str(), folderMode);
    };
    // Users other than the owner need the search permission on the parent folder to reach the
    // case's folder at all.
    chmod(Folder().c_str(), 0755);
    setModes(readOnly.folderMode, readOnly.fileMode);
    const auto before = FolderContents(folder);
    {
      UnprivilegedFileAccess unprivileged;
      // 0222 are the write bits of owner, group and others: 0555 & 0222 is 0, so read-only, while
      // 0777 & 0222 is not.
      const bool folderReadOnly = (readOnly.folderMode & 0222) == 0;
      const bool fileReadOnly = (readOnly.fileMode & 0222) == 0;
      // Only what the case forbids is probed. Where the system lets the write through, the case is
      // noted and passed over, as the store would rightly write.
      if ((folderReadOnly && CanCreateIn(folder)) || (fileReadOnly && CanWrite(file))) {
        notEnforced.push_back(readOnly.name);
      } else {
        ExpectReadOnlyStore(file, expected);
        EXPECT_EQ(FolderContents(folder), before);
      }
    }
    // Runs after the unprivileged block has ended, and gives back the write access that the store
    // below needs.
    setModes(0700, 0600);

    // Nothing of that run reached the file, and the first run that can write sets the row aside.
    Log::ClearCaptured();
    PreferenceStore writable(file);
    ExpectValues(writable, expected);
    // Exactly one key also proves that SetAside on SAVED_GAME in the read-only run stayed in
    // memory.
    EXPECT_EQ(QueryFile(file, "SELECT key FROM set_aside"), std::vector<std::string>{"VEGAS_SCORE"});
  }
  // Skipping waits until all cases have run, so those that are enforced are still checked.
  if (!notEnforced.empty()) {
    std::string names;
    for (const std::string& name : notEnforced) names += " [" + name + "]";
    GTEST_SKIP() << "file permissions are not enforced here for" << names;
  }
}

// A full disk binds every user, root too.
TEST_F(PreferenceStoreTest, AStoreOpenedOnAFullDiskLoadsEveryValueAndKeepsChangesInMemory) {
  WriteValues(File());
  {
    SqliteDatabase database(File());
    RunOn(database, {"INSERT INTO preferences VALUES ('VEGAS_SCORE', 1.5, NULL)"});
  }
  {
    // The limit of 1024 bytes is far below the 40 KiB text already stored. It ends with this
    // block, before the file is opened again.
    FileSizeLimit diskFull(1024);
    ExpectReadOnlyStore(File(), {3, ""});
  }
  PreferenceStore afterwards(File());
  ExpectValues(afterwards, {3, ""});
}

// Makes writing fail from Start to Stop.
class WriteBlock {
 public:
  // The test destroys its blocks through this base, and one of them must still end its child
  // process.
  virtual ~WriteBlock() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

class DiskFull : public WriteBlock {
 public:
  // 64 KiB is less than the 256 KiB text the test then writes, so that flush cannot fit.
  void Start() override { limit_.emplace(64 * 1024); }
  void Stop() override { limit_.reset(); }

 private:
  std::optional<FileSizeLimit> limit_;
};

// Another process holds the file's write lock from Start to Stop. It is started before the test opens
// the file: a connection open across a fork would share its lock state with the child.
class AnotherProcessHoldsTheFile : public WriteBlock {
 public:
  // Commands go down one pipe and each comes back on the other once it is done.
  explicit AnotherProcessHoldsTheFile(const std::filesystem::path& file) {
    if (pipe(toChild_) != 0 || pipe(fromChild_) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      // The child must drop its own copy of the writing end, or its read would never see the end
      // of the commands and the destructor would wait forever.
      close(toChild_[1]);
      close(fromChild_[0]);
      HoldWhenAsked(file);
    }
    close(toChild_[0]);
    close(fromChild_[1]);
  }
  ~AnotherProcessHoldsTheFile() override {
    // Must come before waitpid, since closing the pipe is what ends the child's loop.
    close(toChild_[1]);  // the child ends when its commands end
    waitpid(child_, nullptr, 0);
    close(fromChild_[0]);
  }
  // A copy would close the same pipes and wait for the same child a second time.
  AnotherProcessHoldsTheFile(const AnotherProcessHoldsTheFile&) = delete;
  AnotherProcessHoldsTheFile& operator=(const AnotherProcessHoldsTheFile&) = delete;

  void Start() override { Ask('h'); }
  void Stop() override { Ask('r'); }

 private:
  [[noreturn]] void HoldWhenAsked(const std::filesystem::path& file) {
    std::optional<SqliteDatabase> database;
    char command = 0;
    while (read(toChild_[0], &command, 1) == 1) {
      if (!database) database.emplace(file);
      // BEGIN IMMEDIATE takes the write lock at once without changing anything, and ROLLBACK gives
      // it back.
      SqliteStatement(database->Handle(), command == 'h' ? "BEGIN IMMEDIATE" : "ROLLBACK").Run();
      if (write(fromChild_[1], &command, 1) != 1) break;
    }
    // Leaves without running the exit handlers inherited from the test program.
    _exit(0);
  }

  // Waits for the answer, so the lock is really held when Start returns and really free when Stop
  // returns.
  void Ask(char command) {
    char done = 0;
    ASSERT_EQ(write(toChild_[1], &command, 1), 1);
    ASSERT_EQ(read(fromChild_[0], &done, 1), 1);
  }

  // As pipe fills them: index 0 is the reading end, index 1 the writing end.
  int toChild_[2] = {-1, -1};
  int fromChild_[2] = {-1, -1};
  pid_t child_ = -1;
};

struct WriteFailureCase {
  const char* name;
  // Builds the block only when its case runs, so a child process is forked for the case that needs
  // it.
  std::function<std::unique_ptr<WriteBlock>(const std::filesystem::path& file)> make;
};

TEST_F(PreferenceStoreTest, WritingThatStartsFailingIsReportedOnceAndSoIsItsRecovery) {
  const std::vector<WriteFailureCase> cases = {
      {"full disk", [](const auto&) { return std::make_unique<DiskFull>(); }},
      {"file held by another process",
       [](const auto& file) { return std::make_unique<AnotherProcessHoldsTheFile>(file); }},
  };
  int index = 0;
  for (const WriteFailureCase& failure : cases) {
    SCOPED_TRACE(failure.name);
    const std::filesystem::path file = Folder() / ("case" + std::to_string(index++) + ".db");
    WriteValues(file);
    const std::unique_ptr<WriteBlock> block = failure.make(file);
    PreferenceStore store(file);
    Log::ClearCaptured();

    block->Start();
    store.SetInt("DRAW_MODE", 1);
    store.SetString("SAVED_GAME", std::string(256 * 1024, 'n'));  // grows the log past the full disk
    // Three failures in a row, but the log may hold only one entry for them.
    for (int flush = 0; flush < 3; ++flush) EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasPendingChanges());
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].level, Log::Level::ERROR);
    EXPECT_NE(Log::Captured()[0].text.find("cannot be written to " + file.string()), std::string::npos)
        << Log::Captured()[0].text;

    block->Stop();
    // The first flush writes the pending changes and reports the recovery; the second must add no
    // line, which leaves two entries in all.
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(store.Flush());
    ASSERT_EQ(Log::Captured().size(), 2u);
    EXPECT_EQ(Log::Captured()[1].level, Log::Level::INFO);
    EXPECT_NE(Log::Captured()[1].text.find("written to " + file.string() + " again"), std::string::npos)
        << Log::Captured()[1].text;

    // A second failure is news again.
    block->Start();
    store.SetInt("DRAW_MODE", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(Log::Captured().size(), 3u);
    block->Stop();
    ASSERT_TRUE(store.Flush());
    // Read through a second store, so the value comes from the file and not from the first store's
    // memory.
    EXPECT_EQ(PreferenceStore(file).GetInt("DRAW_MODE"), 2);
  }
}

}  // namespace
}  // namespace engine
