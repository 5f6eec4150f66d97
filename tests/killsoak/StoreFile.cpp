#include "tests/killsoak/StoreFile.h"

#include <utility>

#include "engine/core/Json.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/Preferences.h"
#include "game/settings/Stats.h"
#include "tests/scenario/StoreFileCopies.h"

namespace killsoak {

namespace {
constexpr int DAMAGED_STATS = -1;
}  // namespace

std::filesystem::path StoreFile::CopyInto(const std::filesystem::path& file,
                                          const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / file.filename();
  for (const auto& [from, to] : {std::pair{file, copy}, std::pair{scenario::StoreFileCopies::LogOf(file),
                                                                  scenario::StoreFileCopies::LogOf(copy)}}) {
    std::filesystem::remove(to);
    if (std::filesystem::exists(from)) std::filesystem::copy_file(from, to);
  }
  // The shared-memory index is rebuilt from the log by the next opener; a stale one must not come along.
  std::filesystem::remove(copy.string() + "-shm");
  return copy;
}

StoredState StoreFile::Read(const std::filesystem::path& file) {
  const engine::PreferenceStore store(file);
  return ReadFrom(store);
}

StoredState StoreFile::ReadFrom(const engine::PreferenceStore& store) {
  StoredState state;
  state.SavedGame = store.GetString(game::Preferences::SAVED_GAME);
  state.PlayerMovements = store.GetString(game::Preferences::PLAYER_MOVEMENTS);
  state.Stats = store.GetString(game::Preferences::STATS);
  state.Configuration = store.GetString(game::ConfigurationPreferences::CONFIGURATION);
  // Absent switches read as the game reads them.
  state.DrawMode = store.GetInt(game::Preferences::DRAW_MODE, state.DrawMode);
  state.VegasMode = store.GetInt(game::Preferences::VEGAS_MODE, state.VegasMode);
  game::Stats stats;
  if (!state.Stats.empty()) {
    // Damaged statistics count no victory the journal could hold, so they never pass for the expected ones.
    state.Victories = engine::Json::Read(state.Stats, stats) ? stats.Victories : DAMAGED_STATS;
  }
  return state;
}

std::vector<std::filesystem::path> StoreFile::DamagedCopies(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> damaged;
  const std::string prefix = file.filename().string() + ".damaged-";
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().starts_with(prefix)) damaged.push_back(entry.path());
  }
  return damaged;
}

}  // namespace killsoak
