#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteDatabase.h"

namespace engine {

// What a preference file holds, read and checked before anything is written to it: a file that is not
// ours can then still be moved aside byte for byte. A row the game never writes (see PreferenceRow) and a
// long text that is not whole (see StoredTextChunks) are left out with one warning each that names the
// key and the reason; the rest of the file is read as usual.
class StoredPreferences {
 public:
  // Throws SqliteError: a damage when the file fails the integrity check or holds a table of ours in
  // another shape.
  StoredPreferences(SqliteDatabase& database, const std::filesystem::path& file);

  bool HasTable() const { return hasTable_; }
  // Rows and long texts left out, still in the file.
  std::size_t FaultyRows() const { return faultyRows_; }
  std::size_t DamagedLongTexts() const { return damagedLongTexts_; }
  PreferenceValues TakeValues() { return std::move(values_); }
  // The chunks of every long text that was read, as the file holds them.
  ChunkedTexts TakeChunkedTexts() { return std::move(chunkedTexts_); }
  // The connection's data version (see SqliteDatabase) when the values were read.
  std::int64_t DataVersion() const { return dataVersion_; }

 private:
  void CheckIntegrity(const SqliteDatabase& database);
  void Load(const SqliteDatabase& database, const std::filesystem::path& file, bool hasChunkTable);
  void LoadLongTexts(const SqliteDatabase& database, const std::filesystem::path& file,
                     const PreferenceKeys& keysStoredWhole);

  bool hasTable_ = false;
  std::size_t faultyRows_ = 0;
  std::size_t damagedLongTexts_ = 0;
  PreferenceValues values_;
  ChunkedTexts chunkedTexts_;
  std::int64_t dataVersion_ = 0;
};

}  // namespace engine
