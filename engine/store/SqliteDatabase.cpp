#include "engine/store/SqliteDatabase.h"

#include <string>

#include "engine/store/SqliteError.h"

namespace engine {

namespace {
// A second copy of the game may hold the file for a moment; waiting longer would stall a frame.
constexpr int BUSY_TIMEOUT_MS = 200;
}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  const int result =
      sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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

void SqliteDatabase::SetCheckpointOnClose(bool enabled) {
  const int result = sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(handle_));
}

}  // namespace engine
