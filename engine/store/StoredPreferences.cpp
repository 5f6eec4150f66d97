#include "engine/store/StoredPreferences.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/PreferenceRow.h"
#include "engine/store/PreferenceTable.h"
#include "engine/store/SetAsideChunkTable.h"
#include "engine/store/SetAsideTable.h"
#include "engine/store/SqliteError.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoredTextChunks.h"
#include "engine/store/TextChunkTable.h"

namespace engine {

StoredPreferences::StoredPreferences(SqliteDatabase& database, const std::filesystem::path& file) {
  // Until the file has passed the checks, closing it must not fold a log into it or delete that log.
  database.SetCheckpointOnClose(false);
  CheckIntegrity(database);
  hasTable_ = PreferenceTable::Shape().IsIn(database);
  SetAsideTable::Shape().IsIn(database);
  const bool hasChunkTable = TextChunkTable::Shape().IsIn(database);
  SetAsideChunkTable::Shape().IsIn(database);
  // One snapshot for both tables: a writer that moves a text from one to the other between two reads
  // must not make it read twice or not at all.
  SqliteStatement(database.Handle(), "BEGIN").Run();
  if (hasTable_ || hasChunkTable) Load(database, file, hasChunkTable);
  dataVersion_ = database.DataVersion();
  SqliteStatement(database.Handle(), "COMMIT").Run();
  database.SetCheckpointOnClose(true);
}

void StoredPreferences::CheckIntegrity(const SqliteDatabase& database) {
  // A row that breaks the table's CHECK holds two values or none: it is set aside alone like any other
  // row the game never writes, so it must not fail the check of the whole file.
  SqliteStatement(database.Handle(), "PRAGMA ignore_check_constraints = ON").Run();
  // The full check, not the quick one: the quick one leaves an index unchecked against its table, and a file
  // whose index has lost a row reads as whole but fails every write, so nothing would ever be saved again.
  // A key's chunk stored twice shows as a unique index holding a value twice: that record is set aside
  // alone when the file is read, like any other row the game never writes, so it must not cost the player
  // every other preference either. Any other finding is damage to the file itself.
  SqliteStatement check(database.Handle(), "PRAGMA integrity_check");
  bool answered = false;
  std::string damage;
  try {
    while (check.Step()) {
      answered = true;
      const std::string finding = check.ColumnText(0);
      if (finding == "ok" || finding.starts_with("non-unique entry in index")) continue;
      if (damage.empty()) damage = finding;
    }
  } catch (const SqliteError& error) {
    // A record whose header claims a size beyond every limit makes the check itself report running out of
    // memory; on a file of preferences that is the damage speaking, not the device.
    if ((error.Code() & 0xff) != SQLITE_NOMEM) throw;
    throw SqliteError(SQLITE_CORRUPT, std::string("the integrity check failed: ") + error.what());
  }
  check.Reset();
  SqliteStatement(database.Handle(), "PRAGMA ignore_check_constraints = OFF").Run();
  if (!answered) throw SqliteError(SQLITE_CORRUPT, "the integrity check gave no answer");
  if (!damage.empty()) throw SqliteError(SQLITE_CORRUPT, "failed the integrity check: " + damage);
}

void StoredPreferences::Load(const SqliteDatabase& database, const std::filesystem::path& file,
                             bool hasChunkTable) {
  PreferenceKeys keysStoredWhole;
  if (hasTable_) {
    SqliteStatement select(database.Handle(), "SELECT key, int_value, text_value FROM preferences");
    while (select.Step()) {
      const PreferenceRow row(select, 0);
      if (!PreferenceRow::KeyFault(select, 0)) keysStoredWhole.insert(row.Key());
      if (const auto fault = row.Fault()) {
        Log::Warning("Preference " + row.KeyName() + " in " + file.string() + " set aside: " + *fault);
        ++faultyRows_;
        continue;
      }
      values_.insert_or_assign(row.Key(), row.Value());
    }
  }
  if (hasChunkTable) LoadLongTexts(database, file, keysStoredWhole);
}

void StoredPreferences::LoadLongTexts(const SqliteDatabase& database, const std::filesystem::path& file,
                                      const PreferenceKeys& keysStoredWhole) {
  StoredTextChunks stored(database, keysStoredWhole);
  for (const StoredTextChunks::Damaged& damaged : stored.DamagedTexts()) {
    Log::Warning("Preference " + damaged.keyName + " in " + file.string() + " set aside: " + damaged.reason);
    ++damagedLongTexts_;
  }
  chunkedTexts_ = stored.TakeTexts();
  for (const auto& [key, chunks] : chunkedTexts_) {
    std::string text;
    for (const std::string& chunk : chunks) text += chunk;
    values_.insert_or_assign(key, std::move(text));
  }
}

}  // namespace engine
