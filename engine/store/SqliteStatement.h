#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace engine {

// One prepared statement. Values only ever reach the database as bound parameters.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // The text is not copied: it must stay alive until the statement has run.
  void Bind(int index, std::string_view text);
  void Bind(int index, std::int64_t number);
  // Bytes, stored as binary data; not copied either.
  void BindBytes(int index, std::string_view bytes);
  void BindNull(int index);

  // True while a row is available; throws SqliteError on failure.
  bool Step();
  // Runs a statement that returns no rows and makes it ready for the next run.
  void Run();
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInteger(int column) const;
  double ColumnReal(int column) const;
  std::string ColumnText(int column) const;
  std::string ColumnBinary(int column) const;
  // The size of a text or binary value in bytes.
  std::size_t ColumnBytes(int column) const;
  // What a column holds, for a line in the log that says why a value cannot be used: "the integer 7",
  // "the number 1.5", "a text", "3 bytes of binary data" or "nothing".
  std::string Describe(int column) const;

 private:
  void Check(int result) const;

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
