#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace {

// A saved match with its movement history runs to tens of kilobytes and is flushed after every move.
void FlushOneLargeString(benchmark::State& state) {
  std::string folderPattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  if (mkdtemp(folderPattern.data()) == nullptr) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::filesystem::path folder = folderPattern;
  {
    engine::PreferenceStore store(folder / "preferences.db");
    std::string savedGame(50 * 1024, '{');
    std::size_t changed = 0;
    for (auto _ : state) {
      savedGame[changed++ % savedGame.size()] = '}';  // a new text each time, as after a real move
      store.SetString("SAVED_GAME", savedGame);
      if (!store.Flush()) {
        state.SkipWithError("flush failed");
        break;
      }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(savedGame.size()));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(FlushOneLargeString);
