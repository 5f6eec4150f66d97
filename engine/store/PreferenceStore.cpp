#include "engine/store/PreferenceStore.h"

#include <SDL.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/DamagedFile.h"
#include "engine/store/PreferenceTable.h"
#include "engine/store/SqliteError.h"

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
    Open();
  } catch (const SqliteError& error) {
    if (error.IsDamage()) {
      RecoverFromDamage(error.what());
    } else {
      Log::Error("Preferences cannot be opened at " + file_.string() + " (" + error.what() +
                 "); this run keeps them in memory only");
    }
  }
}

PreferenceStore::~PreferenceStore() {
  Flush();
  if (CurrentStore() == this) CurrentStore() = nullptr;
}

void PreferenceStore::Open() {
  auto table = std::make_unique<PreferenceTable>(file_);
  values_ = table->TakeStoredValues();
  table_ = std::move(table);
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
    Open();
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

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  const std::string* text = std::get_if<std::string>(&found->second);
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

bool PreferenceStore::Flush() {
  if (pendingKeys_.empty()) return true;
  if (table_ == nullptr) {
    Log::Error("Preferences not written: " + file_.string() + " could not be opened; " +
               std::to_string(pendingKeys_.size()) + " changes kept in memory");
    return false;
  }
  try {
    table_->Write(values_, pendingKeys_);
  } catch (const SqliteError& error) {
    Log::Error("Preferences not written to " + file_.string() + " (" + error.what() + "); " +
               std::to_string(pendingKeys_.size()) + " changes kept for the next flush");
    return false;
  }
  pendingKeys_.clear();
  return true;
}

}  // namespace engine
