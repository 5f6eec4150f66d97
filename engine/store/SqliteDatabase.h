#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <sqlite3.h>

namespace engine {

// An open connection to one database file; closes it on destruction. Statements made from it must be
// destroyed first.
class SqliteDatabase {
 public:
  enum class Access {
    // Opens the file for reading and writing, making it when it does not exist. A file the process may
    // not write is still opened, for reading only: IsReadOnly tells.
    READ_WRITE,
    // Reads the file as it is and never writes it, nor anything beside it. Only for a file that nothing
    // writes while it is open and whose write-ahead log is empty: the log is not read.
    READ_ONLY_UNCHANGING,
    // Reads the file and its write-ahead log; needs the log's index beside the file, or a folder where
    // it can be made.
    READ_ONLY,
  };

  explicit SqliteDatabase(const std::filesystem::path& file, Access access = Access::READ_WRITE);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* Handle() const { return handle_; }
  bool InTransaction() const;
  bool IsReadOnly() const;
  // The bytes of a page that hold the database's content.
  std::uint64_t UsablePageBytes() const;
  // Changes each time another connection, of this process or another, commits to the file; not when
  // this one does.
  std::int64_t DataVersion() const;
  // Closing normally copies the write-ahead log into the file and deletes the log.
  void SetCheckpointOnClose(bool enabled);

  // From then on the log is only copied into the file by Checkpoint (and on closing), never by a commit.
  void StopAutomaticCheckpoints();
  // Frames committed to the log since it was last emptied, as far as this connection has seen.
  std::int64_t LogFrames() const { return logFrames_; }
  // Copies the whole log into the file and empties it. False when another connection keeps it from
  // finishing, or the file cannot be written.
  bool Checkpoint();

 private:
  static int CountLogFrames(void* database, sqlite3* handle, const char* schema, int frames);

  sqlite3* handle_ = nullptr;
  std::int64_t logFrames_ = 0;
};

}  // namespace engine
