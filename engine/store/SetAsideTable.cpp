/*
 * Keeps unusable values by two routes into one table. KeepRow copies a stored row inside the
 * database, while KeepValue writes a value held in memory unless the same one is there already.
 * The constructor makes the table and prepares both statements, which can then be run again and
 * again.
 */
#include "engine/store/SetAsideTable.h"

#include <string>

namespace engine {

namespace {

const SqliteDatabase& Created(const SqliteDatabase& database) {
  SetAsideTable::Shape().Create(database);
  return database;
}

}  // namespace

const TableShape& SetAsideTable::Shape() {
  static const TableShape shape(
      "set_aside",
      "CREATE TABLE IF NOT EXISTS set_aside (key, int_value, text_value, reason TEXT NOT NULL, "
      "set_aside_at TEXT NOT NULL)",
      {{"key", false},
       {"int_value", false},
       {"text_value", false},
       {"reason", false},
       {"set_aside_at", false}});
  return shape;
}

// keepRow_ is declared first, so its initializer makes the table before keepValue_ is prepared. IS
// matches NULL where = would not: for the integer 7, text_value IS NULL holds, so a second insert
// finds the first.
SetAsideTable::SetAsideTable(const SqliteDatabase& database)
    : keepRow_(Created(database).Handle(),
               std::string("INSERT INTO set_aside (key, int_value, text_value, reason, set_aside_at) "
                           "SELECT key, int_value, text_value, ?2, ") +
                   NOW + " FROM preferences WHERE rowid = ?1"),
      keepValue_(database.Handle(),
                 std::string("INSERT INTO set_aside (key, int_value, text_value, reason, set_aside_at) "
                             "SELECT ?1, ?2, ?3, ?4, ") +
                     NOW +
                     " WHERE NOT EXISTS "
                     "(SELECT 1 FROM set_aside WHERE key = ?1 AND int_value IS ?2 AND text_value IS ?3)") {}

void SetAsideTable::KeepRow(std::int64_t rowId, std::string_view reason) {
  keepRow_.Bind(1, rowId);
  keepRow_.Bind(2, reason);
  keepRow_.Run();
}

// The reason is not compared, so a value found again keeps its first reason and time.
void SetAsideTable::KeepValue(const SetAsideValue& value) {
  keepValue_.Bind(1, value.key);
  if (const int* number = std::get_if<int>(&value.value)) {
    keepValue_.Bind(2, static_cast<std::int64_t>(*number));
    keepValue_.BindNull(3);
  } else {
    keepValue_.BindNull(2);
    keepValue_.Bind(3, std::get<std::string>(value.value));
  }
  keepValue_.Bind(4, value.reason);
  keepValue_.Run();
}

}  // namespace engine
