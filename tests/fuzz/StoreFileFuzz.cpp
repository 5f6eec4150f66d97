// The preference store's file as the game opens it at start: any bytes at all, read as a database, every
// key then read by the game's own readers, and one change written back.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/WindowPlacement.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/CardLabels.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/Preferences.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"

namespace {

const std::string SPOT_NAMES[] = {"Stock", "Waste"};

void ReadEverything() {
  using game::Preferences;
  (void)Preferences::GetSavedDrawMode();
  (void)Preferences::IsVegasModeEnabled();
  (void)Preferences::GetStats();
  (void)Preferences::GetPlayerMovements();
  (void)game::ConfigurationPreferences().GetConfiguration();
  (void)Preferences::GetSavedGame(game::SavedGameValidator(SPOT_NAMES, game::CardLabels::All()));
  (void)engine::WindowPlacement::FromText(
      engine::PreferenceStore::Current().GetString(engine::WindowPlacement::STORE_KEY));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  const std::filesystem::path folder = fuzz::ScratchFolder() / "store";
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "preferences.db";
  fuzz::WriteFile(file, fuzz::AsText(data, size));
  engine::PreferenceStore store(file);
  engine::PreferenceStore::SetCurrent(&store);
  ReadEverything();
  // Whatever the file held, the game can go on saving into it, or into the new file that replaced it.
  game::Preferences::SaveDrawMode(game::DrawMode::THREE);
  FUZZ_CHECK(store.Flush());
  engine::PreferenceStore::SetCurrent(nullptr);
  return 0;
}
