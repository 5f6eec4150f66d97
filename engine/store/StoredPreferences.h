#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"

namespace engine {

// What a preference file holds, read and checked before anything is written to it: a file that is not
// ours can then still be moved aside byte for byte. A row the game never writes (see PreferenceRow) is
// left out with one warning that names its key and the reason; the rest of the file is read as usual.
class StoredPreferences {
 public:
  // Throws SqliteError: a damage when the file fails the integrity check or holds a table of ours in
  // another shape.
  StoredPreferences(SqliteDatabase& database, const std::filesystem::path& file);

  bool HasTable() const { return hasTable_; }
  // Rows left out, still in the file.
  std::size_t FaultyRows() const { return faultyRows_; }
  PreferenceValues TakeValues() { return std::move(values_); }

 private:
  void CheckIntegrity(const SqliteDatabase& database);
  void Load(const SqliteDatabase& database, const std::filesystem::path& file);

  bool hasTable_ = false;
  std::size_t faultyRows_ = 0;
  PreferenceValues values_;
};

}  // namespace engine
