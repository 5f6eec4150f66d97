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

namespace engine {

class SetAsideTable;

// The writing side of the preference file: the preferences table, and the set_aside table beside it.
class PreferenceTable {
 public:
  static const TableShape& Shape();

  // Takes the connection through which stored was read, and readies the file for writing; throws
  // SqliteError when it cannot be. Rows that stored left out are set aside by the first Write.
  PreferenceTable(std::unique_ptr<SqliteDatabase> database, const StoredPreferences& stored);

  // In one transaction: sets aside the rows the game never writes, keeps the values the game found
  // damaged, then writes the current value of each key, or deletes the key when values has none.
  // Nothing is written when it fails; throws SqliteError.
  void Write(const PreferenceValues& values, const PreferenceKeys& keys,
             const std::vector<SetAsideValue>& damagedValues);
  bool HasRowsToSetAside() const { return hasRowsToSetAside_; }

  bool Checkpoint() { return database_->Checkpoint(); }
  std::uint64_t LogBytes() const;

 private:
  void UseWriteAheadLog();
  void SetAsideRowsWeNeverWrite(SetAsideTable& setAside);
  void WriteKeys(const PreferenceValues& values, const PreferenceKeys& keys);

  std::unique_ptr<SqliteDatabase> database_;
  bool hasRowsToSetAside_;
  std::uint64_t pageBytes_ = 0;
  std::optional<SqliteStatement> begin_;
  std::optional<SqliteStatement> commit_;
  std::optional<SqliteStatement> rollback_;
  std::optional<SqliteStatement> upsert_;
  std::optional<SqliteStatement> erase_;
};

}  // namespace engine
