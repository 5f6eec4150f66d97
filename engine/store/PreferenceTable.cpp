#include "engine/store/PreferenceTable.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteError.h"

namespace engine {

namespace {

// Exactly one of the two value columns is set: which one says whether the key holds an integer or a text.
constexpr std::string_view CREATE_TABLE =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL)))";

struct Column {
  std::string name;
  bool primaryKey;
  bool operator==(const Column&) const = default;
};

const std::vector<Column> EXPECTED_COLUMNS = {{"key", true}, {"int_value", false}, {"text_value", false}};

SqliteError WrongShape(const std::string& what) { return SqliteError(SQLITE_CORRUPT, what); }

}  // namespace

PreferenceTable::PreferenceTable(const std::filesystem::path& file) : database_(file) {
  // Until the file has passed the checks, closing it must not fold a log into it or delete that log.
  database_.SetCheckpointOnClose(false);
  CheckIntegrity();
  const bool hadTable = CheckTableShape();
  if (hadTable) LoadStoredValues();
  database_.SetCheckpointOnClose(true);
  UseWriteAheadLog();
  if (!hadTable) SqliteStatement(database_.Handle(), CREATE_TABLE).Run();
  begin_.emplace(database_.Handle(), "BEGIN IMMEDIATE");
  commit_.emplace(database_.Handle(), "COMMIT");
  rollback_.emplace(database_.Handle(), "ROLLBACK");
  upsert_.emplace(
      database_.Handle(),
      "INSERT INTO preferences (key, int_value, text_value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value");
  erase_.emplace(database_.Handle(), "DELETE FROM preferences WHERE key = ?1");
}

void PreferenceTable::CheckIntegrity() {
  SqliteStatement check(database_.Handle(), "PRAGMA quick_check");
  if (!check.Step()) throw WrongShape("the integrity check gave no answer");
  const std::string verdict = check.ColumnText(0);
  if (verdict != "ok") throw WrongShape("failed the integrity check: " + verdict);
}

bool PreferenceTable::CheckTableShape() {
  SqliteStatement tableInfo(database_.Handle(), "PRAGMA table_info(preferences)");
  std::vector<Column> columns;
  while (tableInfo.Step()) columns.push_back({tableInfo.ColumnText(1), tableInfo.ColumnInteger(5) != 0});
  if (columns.empty()) return false;
  if (columns != EXPECTED_COLUMNS) throw WrongShape("the preferences table has the wrong columns");
  return true;
}

void PreferenceTable::LoadStoredValues() {
  SqliteStatement select(database_.Handle(), "SELECT key, int_value, text_value FROM preferences");
  while (select.Step()) {
    const bool isInteger = select.ColumnType(1) == SQLITE_INTEGER && select.ColumnType(2) == SQLITE_NULL;
    const bool isText = select.ColumnType(1) == SQLITE_NULL && select.ColumnType(2) == SQLITE_TEXT;
    if (select.ColumnType(0) != SQLITE_TEXT || !(isInteger || isText)) {
      throw WrongShape("the preferences table holds a row we never write");
    }
    if (isText) {
      storedValues_.insert_or_assign(select.ColumnText(0), select.ColumnText(2));
      continue;
    }
    const std::int64_t number = select.ColumnInteger(1);
    if (!std::in_range<int>(number)) throw WrongShape("the preferences table holds an integer out of range");
    storedValues_.insert_or_assign(select.ColumnText(0), static_cast<int>(number));
  }
}

void PreferenceTable::UseWriteAheadLog() {
  SqliteStatement journalMode(database_.Handle(), "PRAGMA journal_mode = WAL");
  const std::string mode = journalMode.Step() ? journalMode.ColumnText(0) : std::string();
  journalMode.Reset();
  if (mode != "wal")
    Log::Warning("Preferences use the \"" + mode + "\" journal: this file system has no WAL");
  // With the write-ahead log a flush survives the process being killed at any moment; only a power
  // loss right after it can undo it, which is not worth a disk sync on every move of a card.
  SqliteStatement(database_.Handle(), "PRAGMA synchronous = NORMAL").Run();
}

void PreferenceTable::Write(const PreferenceValues& values, const PreferenceKeys& keys) {
  try {
    begin_->Run();
    WriteKeys(values, keys);
    commit_->Run();
  } catch (const SqliteError&) {
    // Some failures (a full disk) end the transaction by themselves; others leave it open for us.
    if (database_.InTransaction()) rollback_->Run();
    throw;
  }
}

void PreferenceTable::WriteKeys(const PreferenceValues& values, const PreferenceKeys& keys) {
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found == values.end()) {
      erase_->Bind(1, key);
      erase_->Run();
      continue;
    }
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
