#pragma once

#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace engine {

// A failed database call, with its result code so that the store can tell a damaged file from a file it
// merely cannot reach (locked, unwritable, on a full disk).
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  int Code() const { return code_; }
  bool IsDamage() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  }

 private:
  int code_;
};

}  // namespace engine
