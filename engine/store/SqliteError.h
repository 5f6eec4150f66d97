#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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
    // A header naming a schema format that no SQLite writes comes back as a plain error with this message;
    // the file is as unreadable as one with a broken page, and left in place it would keep every later run
    // from saving anything.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
           (primary == SQLITE_ERROR && std::string_view(what()) == UNSUPPORTED_FORMAT);
  }
  // A sound file this process may not write now: no permission, a full disk or failing device, another
  // writer holding it.
  bool IsAccessProblem() const {
    switch (code_ & 0xff) {
      case SQLITE_READONLY:
      case SQLITE_CANTOPEN:
      case SQLITE_PERM:
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
      case SQLITE_IOERR:
      case SQLITE_FULL:
      case SQLITE_NOMEM:
        return true;
      default:
        return false;
    }
  }

 private:
  static constexpr std::string_view UNSUPPORTED_FORMAT = "unsupported file format";

  int code_;
};

}  // namespace engine
