#include "tests/fuzz/support/FuzzEnvironment.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

void QuietLog() {
  if (std::getenv("VELMORA_FUZZ_LOG") == nullptr) SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
}

namespace {
// Below a file, so that no store can ever be opened there: the store then keeps everything in memory.
std::filesystem::path Unopenable() { return "/dev/null/velmora-fuzz/preferences.db"; }
}  // namespace

MemoryStore::MemoryStore() : store_(Unopenable()) { engine::PreferenceStore::SetCurrent(&store_); }

MemoryStore::~MemoryStore() { engine::PreferenceStore::SetCurrent(nullptr); }

namespace {
struct Scratch {
  std::filesystem::path folder;
  Scratch() {
    // A store file is synced at every commit: in memory that costs nothing, on a disk it dominates.
    const std::filesystem::path memory = "/dev/shm";
    const bool inMemory = std::filesystem::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0;
    folder = (inMemory ? memory : std::filesystem::temp_directory_path()) /
             ("velmora-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};
}  // namespace

const std::filesystem::path& ScratchFolder() {
  static Scratch scratch;
  return scratch.folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace fuzz
