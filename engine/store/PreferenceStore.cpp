#include "engine/store/PreferenceStore.h"

#include <SDL.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/DamagedFile.h"
#include "engine/store/PreferenceTable.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteError.h"
#include "engine/store/StoredPreferences.h"

namespace engine {

namespace {

constexpr const char* FILE_NAME = "preferences.db";

PreferenceStore*& CurrentStore() {
  static PreferenceStore* current = nullptr;
  return current;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  try {
    OpenForWriting();
  } catch (const SqliteError& error) {
    if (error.IsDamage()) {
      RecoverFromDamage(error.what());
    } else {
      OpenForReading(error.what());
    }
  }
  // Rows the game never writes leave the preferences table now, not with whatever change comes first.
  if (table_ != nullptr && table_->HasRowsToSetAside()) Flush();
}

PreferenceStore::~PreferenceStore() {
  Flush();
  if (CurrentStore() == this) CurrentStore() = nullptr;
}

void PreferenceStore::OpenForWriting() {
  auto database = std::make_unique<SqliteDatabase>(file_);
  if (database->IsReadOnly()) throw SqliteError(SQLITE_READONLY, "the file is read-only");
  StoredPreferences stored(*database, file_);
  // A header naming a write format that no SQLite writes makes the file read-only once it has been read:
  // left in place, it would keep every later run from saving, so it counts as damaged.
  if (database->IsReadOnly()) throw SqliteError(SQLITE_CORRUPT, "the file's header forbids writing to it");
  values_ = stored.TakeValues();
  try {
    table_ = std::make_unique<PreferenceTable>(std::move(database), stored);
  } catch (const SqliteError& error) {
    // The same for a schema of its own that keeps us from writing (a function no SQLite knows, say); only a
    // file we may not write now (permissions, a full disk, another writer) is kept and read as it is.
    if (!error.IsAccessProblem())
      throw SqliteError(SQLITE_CORRUPT, std::string("it cannot be written: ") + error.what());
    ReportReadOnly(error.what());
  }
}

void PreferenceStore::OpenForReading(const std::string& whyNotWritable) {
  // Reading a file in the write-ahead-log mode needs the log's index beside it, which a read-only folder
  // cannot take; a file whose log is empty can be read as a file that never changes, which needs nothing.
  std::error_code noLog;
  const std::uintmax_t logBytes = std::filesystem::file_size(file_.string() + "-wal", noLog);
  const bool logIsEmpty = noLog || logBytes == 0;
  try {
    SqliteDatabase database(
        file_, logIsEmpty ? SqliteDatabase::Access::READ_ONLY_UNCHANGING : SqliteDatabase::Access::READ_ONLY);
    StoredPreferences stored(database, file_);
    values_ = stored.TakeValues();
  } catch (const SqliteError& error) {
    if (error.IsDamage()) {
      RecoverFromDamage(error.what());
    } else {
      Log::Error("Preferences cannot be opened at " + file_.string() + " (" + whyNotWritable +
                 "); this run keeps them in memory only");
    }
    return;
  }
  ReportReadOnly(whyNotWritable);
}

void PreferenceStore::ReportReadOnly(const std::string& why) const {
  Log::Error("Preferences at " + file_.string() + " are read-only (" + why +
             "): every stored value is loaded, but changes are kept in memory only for this run");
}

void PreferenceStore::RecoverFromDamage(const std::string& damage) {
  std::error_code moveError;
  const std::filesystem::path movedTo = DamagedFile::MoveAside(file_, moveError);
  if (moveError) {
    Log::Error("Preferences at " + file_.string() + " are damaged (" + damage +
               ") and could not be moved aside (" + moveError.message() +
               "); this run keeps them in memory only");
    return;
  }
  try {
    OpenForWriting();
  } catch (const SqliteError& error) {
    Log::Error("Preferences at " + file_.string() + " were damaged (" + damage + ") and moved to " +
               movedTo.string() + ", but a new file cannot be made (" + error.what() +
               "); this run keeps them in memory only");
    return;
  }
  Log::Warning("Preferences at " + file_.string() + " were damaged (" + damage + "); moved them to " +
               movedTo.string() + " and started empty");
}

std::filesystem::path PreferenceStore::DefaultFile() {
  char* folder = SDL_GetPrefPath("Velmora", "Solitaire");
  if (folder == nullptr) {
    std::error_code unknown;
    const std::filesystem::path workingDirectory = std::filesystem::current_path(unknown);
    Log::Warning(std::string("No per-user preference folder (") + SDL_GetError() + "); preferences go to " +
                 (workingDirectory / FILE_NAME).string());
    return workingDirectory / FILE_NAME;
  }
  std::filesystem::path file = std::filesystem::path(folder) / FILE_NAME;
  SDL_free(folder);
  return file;
}

PreferenceStore& PreferenceStore::Current() {
  if (CurrentStore() == nullptr) throw std::logic_error("No preference store is installed");
  return *CurrentStore();
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { CurrentStore() = store; }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

const PreferenceValue* PreferenceStore::Find(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? &found->second : nullptr;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const PreferenceValue* value = Find(key);
  const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key) const {
  const PreferenceValue* value = Find(key);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string();
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  values_.insert_or_assign(key, value);
  pendingKeys_.insert(key);
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
  values_.insert_or_assign(key, std::move(value));
  pendingKeys_.insert(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  pendingKeys_.insert(key);
}

void PreferenceStore::SetAside(const std::string& key, std::string_view reason) {
  const PreferenceValue* value = Find(key);
  if (value == nullptr) return;
  for (const SetAsideValue& pending : pendingSetAside_) {
    if (pending.key == key && pending.value == *value) return;
  }
  pendingSetAside_.push_back({key, *value, std::string(reason)});
}

bool PreferenceStore::HasPendingChanges() const {
  return !pendingKeys_.empty() || !pendingSetAside_.empty() ||
         (table_ != nullptr && table_->HasRowsToSetAside());
}

bool PreferenceStore::Flush() {
  if (!HasPendingChanges()) return true;
  // A store without a writable file said so once, when it was opened.
  if (table_ == nullptr) return false;
  try {
    table_->Write(values_, pendingKeys_, pendingSetAside_);
  } catch (const SqliteError& error) {
    if (!writeFailing_) {
      Log::Error("Preferences cannot be written to " + file_.string() + " (" + error.what() +
                 "); changes are kept in memory and every flush tries again");
    }
    writeFailing_ = true;
    return false;
  }
  pendingKeys_.clear();
  pendingSetAside_.clear();
  if (writeFailing_) {
    Log::Info("Preferences are written to " + file_.string() + " again");
    writeFailing_ = false;
  }
  if (table_->LogBytes() > LOG_LIMIT_BYTES) table_->Checkpoint();
  return true;
}

bool PreferenceStore::Checkpoint() { return table_ != nullptr && table_->Checkpoint(); }

std::uint64_t PreferenceStore::LogBytes() const { return table_ != nullptr ? table_->LogBytes() : 0; }

}  // namespace engine
