#pragma once

#include <filesystem>
#include <string_view>

#include <sqlite3.h>

namespace engine {

// An open connection to one database file; closes it on destruction. Statements made from it must be
// destroyed first.
class SqliteDatabase {
 public:
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* Handle() const { return handle_; }
  bool InTransaction() const;
  // Closing normally copies the write-ahead log into the file and deletes the log.
  void SetCheckpointOnClose(bool enabled);

 private:
  sqlite3* handle_ = nullptr;
};

}  // namespace engine
