#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/PreferenceValue.h"

namespace engine {

class PreferenceTable;

// The key-value store of integers and texts that the game keeps between runs. Reads come from memory;
// writes and deletes change memory and wait for Flush, which puts all of them on disk in one transaction.
// A file that is not a readable preference database is moved aside (see DamagedFile) and the store
// starts empty; a file that cannot be opened at all leaves the store working in memory, and every flush
// then fails with a line in the log.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // SDL's per-user preference folder, or the working directory when there is none.
  static std::filesystem::path DefaultFile();

  // The store the game reads and writes. Throws std::logic_error when none is installed.
  static PreferenceStore& Current();
  // The caller keeps ownership; a store that is destroyed uninstalls itself.
  static void SetCurrent(PreferenceStore* store);

  bool HasKey(const std::string& key) const;
  // A key holding the other kind of value reads as absent.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);

  // True when every change is on disk. On failure the changes stay pending for the next flush.
  bool Flush();
  bool HasPendingChanges() const { return !pendingKeys_.empty(); }

 private:
  void Open();
  void RecoverFromDamage(const std::string& damage);

  std::filesystem::path file_;
  std::unique_ptr<PreferenceTable> table_;
  PreferenceValues values_;
  PreferenceKeys pendingKeys_;
};

}  // namespace engine
