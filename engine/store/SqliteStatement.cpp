/*
 * Takes one statement through its life: prepared on construction, bound, stepped, read by column,
 * reset and at last finalized. Failures in preparing, binding and stepping become SqliteError,
 * with the message taken from the connection. Column values belong to the row that the last Step
 * reached, so they must be read before the next Step or Reset.
 */
#include "engine/store/SqliteStatement.h"

#include <array>
#include <cstdio>

#include "engine/store/SqliteError.h"

namespace engine {

// When preparing fails the destructor does not run, but SQLite leaves statement_ null then, so
// there is nothing to finalize.
SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
  Check(sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int index, std::string_view text) {
  Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void SqliteStatement::Bind(int index, std::int64_t number) {
  Check(sqlite3_bind_int64(statement_, index, static_cast<sqlite3_int64>(number)));
}

void SqliteStatement::BindBytes(int index, std::string_view bytes) {
  Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_STATIC));
}

void SqliteStatement::BindNull(int index) { Check(sqlite3_bind_null(statement_, index)); }

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Copied first, because later calls on the connection may replace the message.
  const std::string message = sqlite3_errmsg(database_);
  Reset();
  throw SqliteError(result, message);
}

void SqliteStatement::Run() {
  Step();
  Reset();
}

// The result of sqlite3_reset is ignored: it repeats a failure that Step reports itself. Clearing
// the bindings drops the pointers into the caller's text, so parameters must be bound again before
// the next run.
void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInteger(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnReal(int column) const { return sqlite3_column_double(statement_, column); }

// The size is asked for after the text, since fetching the text may convert the value and change
// its length. A NULL gives an empty string.
std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int length = sqlite3_column_bytes(statement_, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
}

std::string SqliteStatement::ColumnBinary(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  const int length = sqlite3_column_bytes(statement_, column);
  return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(length));
}

std::size_t SqliteStatement::ColumnBytes(int column) const {
  return static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
}

std::string SqliteStatement::Describe(int column) const {
  switch (ColumnType(column)) {
    case SQLITE_INTEGER:
      return "the integer " + std::to_string(ColumnInteger(column));
    case SQLITE_FLOAT: {
      std::array<char, 32> number{};
      // Fifteen digits need at most 22 characters, as in -1.23456789012345e-308, so the buffer is
      // large enough.
      std::snprintf(number.data(), number.size(), "%.15g", ColumnReal(column));
      return std::string("the number ") + number.data();
    }
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB: {
      const std::size_t bytes = ColumnBytes(column);
      return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + " of binary data";
    }
    default:
      return "nothing";
  }
}

void SqliteStatement::Check(int result) const {
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(database_));
}

}  // namespace engine
