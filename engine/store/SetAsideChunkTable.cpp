/*
 * Copies a chunk row by an INSERT fed from a SELECT, so its values never pass through C++ types
 * that could change them.
 */
#include "engine/store/SetAsideChunkTable.h"

#include <string>

#include "engine/store/SetAsideTable.h"

namespace engine {

namespace {

// Preparing an INSERT fails when its table does not exist, so this makes the table while the
// statement's arguments are evaluated.
const SqliteDatabase& Created(const SqliteDatabase& database) {
  SetAsideChunkTable::Shape().Create(database);
  return database;
}

}  // namespace

const TableShape& SetAsideChunkTable::Shape() {
  static const TableShape shape(
      "set_aside_chunks",
      "CREATE TABLE IF NOT EXISTS set_aside_chunks (key, chunk, is_last, bytes, reason TEXT NOT NULL, "
      "set_aside_at TEXT NOT NULL)",
      {{"key", false},
       {"chunk", false},
       {"is_last", false},
       {"bytes", false},
       {"reason", false},
       {"set_aside_at", false}});
  return shape;
}

SetAsideChunkTable::SetAsideChunkTable(const SqliteDatabase& database)
    : keepRow_(Created(database).Handle(),
               std::string("INSERT INTO set_aside_chunks (key, chunk, is_last, bytes, reason, set_aside_at) "
                           "SELECT key, chunk, is_last, bytes, ?2, ") +
                   SetAsideTable::NOW + " FROM text_chunks WHERE rowid = ?1") {}

// A row id that matches no row copies nothing, without an error.
void SetAsideChunkTable::KeepRow(std::int64_t rowId, std::string_view reason) {
  keepRow_.Bind(1, rowId);
  keepRow_.Bind(2, reason);
  keepRow_.Run();
}

}  // namespace engine
