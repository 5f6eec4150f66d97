#include "engine/store/PreferenceTable.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/PreferenceRow.h"
#include "engine/store/SetAsideChunkTable.h"
#include "engine/store/SetAsideTable.h"
#include "engine/store/SqliteError.h"
#include "engine/store/StoredTextChunks.h"

namespace engine {

namespace {

// Each frame of the log is one page with a header of its own; the log starts with a header too.
constexpr std::uint64_t LOG_HEADER_BYTES = 32;
constexpr std::uint64_t FRAME_HEADER_BYTES = 24;

}  // namespace

const TableShape& PreferenceTable::Shape() {
  // Exactly one of the two value columns is set: which one says whether the key holds an integer or a text.
  static const TableShape shape(
      "preferences",
      "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
      "CHECK ((int_value IS NULL) <> (text_value IS NULL)))",
      {{"key", true}, {"int_value", false}, {"text_value", false}});
  return shape;
}

PreferenceTable::PreferenceTable(std::unique_ptr<SqliteDatabase> database, StoredPreferences& stored)
    : database_(std::move(database)),
      hasRowsToSetAside_(stored.FaultyRows() > 0 || stored.DamagedLongTexts() > 0),
      dataVersion_(stored.DataVersion()) {
  UseWriteAheadLog();
  if (!stored.HasTable()) Shape().Create(*database_);
  SqliteStatement pageSize(database_->Handle(), "PRAGMA page_size");
  if (pageSize.Step()) pageBytes_ = static_cast<std::uint64_t>(pageSize.ColumnInteger(0));
  longTexts_.emplace(*database_, database_->UsablePageBytes(), stored.TakeChunkedTexts());
  begin_.emplace(database_->Handle(), "BEGIN IMMEDIATE");
  commit_.emplace(database_->Handle(), "COMMIT");
  rollback_.emplace(database_->Handle(), "ROLLBACK");
  upsert_.emplace(
      database_->Handle(),
      "INSERT INTO preferences (key, int_value, text_value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value");
  erase_.emplace(database_->Handle(), "DELETE FROM preferences WHERE key = ?1");
}

void PreferenceTable::UseWriteAheadLog() {
  SqliteStatement journalMode(database_->Handle(), "PRAGMA journal_mode = WAL");
  const std::string mode = journalMode.Step() ? journalMode.ColumnText(0) : std::string();
  journalMode.Reset();
  if (mode != "wal")
    Log::Warning("Preferences use the \"" + mode + "\" journal: this file system has no WAL");
  // With the write-ahead log a flush survives the process being killed at any moment; only a power
  // loss right after it can undo it, which is not worth a disk sync on every move of a card.
  SqliteStatement(database_->Handle(), "PRAGMA synchronous = NORMAL").Run();
  // Copying the log into the file syncs the disk and can take many milliseconds: it is left to moments
  // when nothing moves (see PreferenceStore::Checkpoint), never to whichever flush happens to fill the log.
  database_->StopAutomaticCheckpoints();
}

std::uint64_t PreferenceTable::LogBytes() const {
  const auto frames = static_cast<std::uint64_t>(database_->LogFrames());
  return frames == 0 ? 0 : LOG_HEADER_BYTES + frames * (FRAME_HEADER_BYTES + pageBytes_);
}

void PreferenceTable::Write(const PreferenceValues& values, const PreferenceKeys& keys,
                            const std::vector<SetAsideValue>& damagedValues) {
  std::int64_t dataVersion = 0;
  try {
    begin_->Run();
    dataVersion = database_->DataVersion();
    longTexts_->Begin(dataVersion != dataVersion_);
    // Long texts first: whether their chunks are left over depends on the rows that the preferences
    // table holds before any of them is set aside.
    if (hasRowsToSetAside_) SetAsideDamagedLongTexts();
    if (hasRowsToSetAside_ || !damagedValues.empty()) {
      SetAsideTable setAside(*database_);
      if (hasRowsToSetAside_) SetAsideRowsWeNeverWrite(setAside);
      for (const SetAsideValue& damaged : damagedValues) setAside.KeepValue(damaged);
    }
    WriteKeys(values, keys);
    commit_->Run();
  } catch (const SqliteError&) {
    // Some failures (a full disk) end the transaction by themselves; others leave it open for us.
    if (database_->InTransaction()) rollback_->Run();
    longTexts_->End(false);
    throw;
  }
  longTexts_->End(true);
  dataVersion_ = dataVersion;
  hasRowsToSetAside_ = false;
}

void PreferenceTable::SetAsideDamagedLongTexts() {
  if (!TextChunkTable::Shape().IsIn(*database_)) return;
  PreferenceKeys keysStoredWhole;
  SqliteStatement keys(database_->Handle(), "SELECT key FROM preferences WHERE typeof(key) = 'text'");
  while (keys.Step()) keysStoredWhole.insert(keys.ColumnText(0));
  const StoredTextChunks stored(*database_, keysStoredWhole);
  if (stored.DamagedTexts().empty()) return;
  SetAsideChunkTable setAside(*database_);
  SqliteStatement erase(database_->Handle(), "DELETE FROM text_chunks WHERE rowid = ?1");
  for (const StoredTextChunks::Damaged& damaged : stored.DamagedTexts()) {
    for (const std::int64_t rowId : damaged.rowIds) {
      setAside.KeepRow(rowId, damaged.reason);
      erase.Bind(1, rowId);
      erase.Run();
    }
  }
}

void PreferenceTable::SetAsideRowsWeNeverWrite(SetAsideTable& setAside) {
  std::vector<std::pair<std::int64_t, std::string>> faulty;
  SqliteStatement rows(database_->Handle(), "SELECT rowid, key, int_value, text_value FROM preferences");
  while (rows.Step()) {
    if (auto fault = PreferenceRow(rows, 1).Fault())
      faulty.emplace_back(rows.ColumnInteger(0), std::move(*fault));
  }
  SqliteStatement erase(database_->Handle(), "DELETE FROM preferences WHERE rowid = ?1");
  for (const auto& [rowId, reason] : faulty) {
    setAside.KeepRow(rowId, reason);
    erase.Bind(1, rowId);
    erase.Run();
  }
}

void PreferenceTable::WriteKeys(const PreferenceValues& values, const PreferenceKeys& keys) {
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    const std::string* text = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    const bool isLong = text != nullptr && longTexts_->IsLong(key, *text);
    if (found == values.end() || isLong) {
      erase_->Bind(1, key);
      erase_->Run();
    }
    if (isLong) {
      longTexts_->Write(key, *text);
      continue;
    }
    longTexts_->Erase(key);
    if (found == values.end()) continue;
    upsert_->Bind(1, key);
    if (const int* number = std::get_if<int>(&found->second)) {
      upsert_->Bind(2, static_cast<std::int64_t>(*number));
      upsert_->BindNull(3);
    } else {
      upsert_->BindNull(2);
      upsert_->Bind(3, std::get<std::string>(found->second));
    }
    upsert_->Run();
  }
}

}  // namespace engine
