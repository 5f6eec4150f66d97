#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoredPreferences.h"
#include "engine/store/TableShape.h"
#include "engine/store/TextChunkTable.h"

namespace engine {

class SetAsideTable;

// The writing side of the preference file: the preferences table, which holds integers and the texts that
// fit in a page, the text_chunks table for longer texts (see TextChunkTable), and the tables of what was
// set aside.
class PreferenceTable {
 public:
  static const TableShape& Shape();

  // Takes the connection through which stored was read, and readies the file for writing; throws
  // SqliteError when it cannot be. Rows and long texts that stored left out are set aside by the first
  // Write.
  PreferenceTable(std::unique_ptr<SqliteDatabase> database, StoredPreferences& stored);

  // In one transaction: sets aside the rows the game never writes and the long texts that are not
  // whole, keeps the values the game found damaged, then writes the current value of each key, or
  // deletes the key when values has none. Nothing is written when it fails; throws SqliteError.
  void Write(const PreferenceValues& values, const PreferenceKeys& keys,
             const std::vector<SetAsideValue>& damagedValues);
  bool HasRowsToSetAside() const { return hasRowsToSetAside_; }

  bool Checkpoint() { return database_->Checkpoint(); }
  std::uint64_t LogBytes() const;

 private:
  void UseWriteAheadLog();
  void SetAsideDamagedLongTexts();
  void SetAsideRowsWeNeverWrite(SetAsideTable& setAside);
  void WriteKeys(const PreferenceValues& values, const PreferenceKeys& keys);

  std::unique_ptr<SqliteDatabase> database_;
  bool hasRowsToSetAside_;
  // What the connection's data version was after our last transaction.
  std::int64_t dataVersion_;
  std::uint64_t pageBytes_ = 0;
  std::optional<TextChunkTable> longTexts_;
  std::optional<SqliteStatement> begin_;
  std::optional<SqliteStatement> commit_;
  std::optional<SqliteStatement> rollback_;
  std::optional<SqliteStatement> upsert_;
  std::optional<SqliteStatement> erase_;
};

}  // namespace engine
