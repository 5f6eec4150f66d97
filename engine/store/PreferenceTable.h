#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

// The one table of the preference file. Opening checks that the file is a sound database whose table
// (if it has one yet) has our shape and holds only our kinds of value, and reads it all, before anything
// is written to the file: a damaged file can then still be moved aside byte for byte. Throws SqliteError.
class PreferenceTable {
 public:
  explicit PreferenceTable(const std::filesystem::path& file);

  // What the file held when it was opened.
  PreferenceValues TakeStoredValues() { return std::move(storedValues_); }

  // Writes the current value of each key, or deletes the key when values has none, in one transaction.
  // Nothing is written when it fails.
  void Write(const PreferenceValues& values, const PreferenceKeys& keys);

 private:
  void CheckIntegrity();
  // False when the file has no table yet; throws when its table has another shape.
  bool CheckTableShape();
  void LoadStoredValues();
  void UseWriteAheadLog();
  void WriteKeys(const PreferenceValues& values, const PreferenceKeys& keys);

  SqliteDatabase database_;
  PreferenceValues storedValues_;
  std::optional<SqliteStatement> begin_;
  std::optional<SqliteStatement> commit_;
  std::optional<SqliteStatement> rollback_;
  std::optional<SqliteStatement> upsert_;
  std::optional<SqliteStatement> erase_;
};

}  // namespace engine
