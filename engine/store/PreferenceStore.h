#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PreferenceValue.h"

namespace engine {

class PreferenceTable;

// The key-value store of integers and texts that the game keeps between runs. Reads come from memory;
// writes and deletes change memory and wait for Flush, which puts all of them on disk in one transaction.
// A text longer than a page of the file is kept in chunks, of which a flush writes only those that
// changed (see TextChunkTable): a history that grows by a move costs a page, not the whole history.
//
// Damage is kept as small as it can be. A row the game never writes (a value of another kind, an integer
// out of range, a key that is not a text) is left out with one warning and moved, with the first
// transaction, to the file's set_aside table; a long text that is not whole goes the same way, its chunks
// to the set_aside_chunks table; every other value is read as usual. Only a file that is not a sound
// database, or that holds a table of ours in another shape, is moved aside whole (see DamagedFile) and
// the store starts empty.
//
// A file that can be read but not written (a read-only file or folder, a full disk) still has every
// stored value loaded; one line in the log says that changes stay in memory for this run, and flushes
// then fail without a line each. A file that cannot be opened at all leaves the store working in memory
// the same way. When writing fails on a file that was writable (a full disk, another process holding the
// file), one line says so, the changes stay pending, every flush tries again, and one line says when
// writing works again.
class PreferenceStore {
 public:
  // Flushes fold the write-ahead log into the file only once it has grown past this size, so that the
  // log stays bounded when Checkpoint is never called; a saved match logs a few pages per move, so only
  // about a thousand moves without a rest pass it.
  static constexpr std::uint64_t LOG_LIMIT_BYTES = 8 * 1024 * 1024;

  explicit PreferenceStore(std::filesystem::path file);
  // Flushes, and folds the write-ahead log into the file.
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
  // The value under key, which tells an integer from a text; nullptr when the key is absent. Valid until
  // the key is next written or deleted.
  const PreferenceValue* Find(const std::string& key) const;
  // A key holding the other kind of value reads as absent.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);

  // For a value under key that the game found it cannot use: a copy of it as it is now goes to the
  // file's set_aside table with the reason, at the latest in the transaction that first replaces or
  // deletes it, so that nothing the game merely failed to read is lost. The same value under the same
  // key is kept once, however often it is reported; nothing is kept when the key is absent.
  void SetAside(const std::string& key, std::string_view reason);

  // True when every change is on disk. On failure the changes stay pending for the next flush.
  bool Flush();
  bool HasPendingChanges() const;

  // Folds the write-ahead log into the file, which syncs the disk: for moments when nothing moves, and
  // when the app pauses or quits. Pending changes stay pending. False when there is no writable file or
  // another connection to it keeps the log from being folded.
  bool Checkpoint();
  // The size of the write-ahead log since it was last folded into the file, as this store's flushes
  // have seen it: what those flushes wrote. 0 without a writable file.
  std::uint64_t LogBytes() const;

 private:
  void OpenForWriting();
  void OpenForReading(const std::string& whyNotWritable);
  void ReportReadOnly(const std::string& why) const;
  void RecoverFromDamage(const std::string& damage);

  std::filesystem::path file_;
  std::unique_ptr<PreferenceTable> table_;
  PreferenceValues values_;
  PreferenceKeys pendingKeys_;
  std::vector<SetAsideValue> pendingSetAside_;
  bool writeFailing_ = false;
};

}  // namespace engine
