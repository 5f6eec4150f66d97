#include "engine/store/SqliteDatabase.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/store/SqliteError.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

namespace {

// A second copy of the game may hold the file for a moment; waiting longer would stall a frame.
constexpr int BUSY_TIMEOUT_MS = 200;

// Only a URI can ask for a file that does not change; every byte of the path that could be read as part
// of the URI's syntax is escaped.
std::string UnchangingFileUri(const std::filesystem::path& file) {
  constexpr std::array<char, 16> HEX = {'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string uri = "file:";
  for (const char c : file.native()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += HEX[byte >> 4];
      uri += HEX[byte & 0xf];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
  int result = SQLITE_OK;
  switch (access) {
    case Access::READ_WRITE:
      result = sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Access::READ_ONLY_UNCHANGING:
      result = sqlite3_open_v2(UnchangingFileUri(file).c_str(), &handle_,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
    case Access::READ_ONLY:
      result = sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READONLY, nullptr);
      break;
  }
  if (result != SQLITE_OK) {
    const std::string message = handle_ != nullptr ? sqlite3_errmsg(handle_) : sqlite3_errstr(result);
    sqlite3_close(handle_);
    throw SqliteError(result, message);
  }
  sqlite3_extended_result_codes(handle_, 1);
  sqlite3_busy_timeout(handle_, BUSY_TIMEOUT_MS);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(handle_); }

bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }

bool SqliteDatabase::IsReadOnly() const { return sqlite3_db_readonly(handle_, "main") == 1; }

std::uint64_t SqliteDatabase::UsablePageBytes() const {
  SqliteStatement pageSize(handle_, "PRAGMA page_size");
  const std::int64_t pageBytes = pageSize.Step() ? pageSize.ColumnInteger(0) : 0;
  // Some builds keep a few bytes at the end of every page for themselves; a negative value asks how many.
  int reservedBytes = -1;
  if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_RESERVE_BYTES, &reservedBytes) != SQLITE_OK)
    reservedBytes = 0;
  return static_cast<std::uint64_t>(pageBytes - reservedBytes);
}

std::int64_t SqliteDatabase::DataVersion() const {
  SqliteStatement dataVersion(handle_, "PRAGMA data_version");
  return dataVersion.Step() ? dataVersion.ColumnInteger(0) : 0;
}

void SqliteDatabase::SetCheckpointOnClose(bool enabled) {
  const int result = sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(handle_));
}

void SqliteDatabase::StopAutomaticCheckpoints() {
  // Our hook takes the place of the one that checkpoints after a commit.
  sqlite3_wal_hook(handle_, &SqliteDatabase::CountLogFrames, this);
}

int SqliteDatabase::CountLogFrames(void* database, sqlite3*, const char*, int frames) {
  static_cast<SqliteDatabase*>(database)->logFrames_ = frames;
  return SQLITE_OK;
}

bool SqliteDatabase::Checkpoint() {
  const int result = sqlite3_wal_checkpoint_v2(handle_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (result != SQLITE_OK) return false;
  logFrames_ = 0;
  return true;
}

}  // namespace engine
