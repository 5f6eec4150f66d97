#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/store/PreferenceStore.h"

namespace fuzz {

// Readers log one line for every damaged input, which is most of them: millions of lines would cost more
// than the readers. The log stays on when VELMORA_FUZZ_LOG is set, to see what a replayed input does.
void QuietLog();

// An empty preference store that lives in memory only, installed as the current one for the life of the
// object: each input starts from a first run, and nothing it stores reaches a disk.
class MemoryStore {
 public:
  MemoryStore();
  ~MemoryStore();
  MemoryStore(const MemoryStore&) = delete;
  MemoryStore& operator=(const MemoryStore&) = delete;

  engine::PreferenceStore& Get() { return store_; }

 private:
  engine::PreferenceStore store_;
};

// A folder of this process's own, removed at exit, for targets that hand their input to a reader as a file:
// in memory (/dev/shm) where there is one, else under the temporary folder.
const std::filesystem::path& ScratchFolder();
void WriteFile(const std::filesystem::path& file, std::string_view content);

}  // namespace fuzz
