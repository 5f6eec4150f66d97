// Every key of the preference store holding anything a store file can hold: each key absent, an integer or
// a text, and every reader of the game reading them at once. The two integer keys are read by the main
// screen and the stock; the texts of the other keys, when a key holds an integer, have to read as absent.
//
// Input: for each key in KEYS one byte (0 absent, 1 integer, 2 text) followed by four bytes of the integer,
// little-endian, or by a length byte and the text.

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/WindowPlacement.h"
#include "game/settings/CardLabels.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/Preferences.h"
#include "tests/fuzz/support/ByteReader.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"

namespace {

using game::Preferences;

const std::array<const char*, 7> KEYS = {Preferences::DRAW_MODE,
                                         Preferences::VEGAS_MODE,
                                         Preferences::STATS,
                                         game::ConfigurationPreferences::CONFIGURATION,
                                         Preferences::PLAYER_MOVEMENTS,
                                         Preferences::SAVED_GAME,
                                         engine::WindowPlacement::STORE_KEY};

const std::string SPOT_NAMES[] = {"Stock", "Waste"};

bool HoldsInteger(engine::PreferenceStore& store, const char* key) {
  const engine::PreferenceValue* value = store.Find(key);
  return value != nullptr && std::holds_alternative<int>(*value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  fuzz::MemoryStore memory;
  engine::PreferenceStore& store = memory.Get();
  fuzz::ByteReader input(fuzz::AsText(data, size));
  for (const char* key : KEYS) {
    switch (input.Byte() % 3) {
      case 1:
        store.SetInt(key, input.Int());
        break;
      case 2:
        store.SetString(key, input.Text());
        break;
      default:
        break;
    }
  }

  const game::DrawMode drawMode = Preferences::GetSavedDrawMode();
  FUZZ_CHECK(drawMode == game::DrawMode::ONE || drawMode == game::DrawMode::THREE);
  // Only a stored 1 turns Vegas scoring on.
  FUZZ_CHECK(Preferences::IsVegasModeEnabled() ==
             (HoldsInteger(store, Preferences::VEGAS_MODE) && store.GetInt(Preferences::VEGAS_MODE) == 1));

  const game::Stats stats = Preferences::GetStats();
  if (HoldsInteger(store, Preferences::STATS)) FUZZ_CHECK(stats == game::Stats{});
  const auto history = Preferences::GetPlayerMovements();
  if (HoldsInteger(store, Preferences::PLAYER_MOVEMENTS)) FUZZ_CHECK(history.empty());
  game::ConfigurationPreferences configurationPreferences;
  const game::Configuration configuration = configurationPreferences.GetConfiguration();
  if (HoldsInteger(store, game::ConfigurationPreferences::CONFIGURATION))
    FUZZ_CHECK(configuration == game::Configuration{});
  const game::SavedGameValidator validator(SPOT_NAMES, game::CardLabels::All());
  const std::optional<game::SavedGame> savedGame = Preferences::GetSavedGame(validator);
  if (HoldsInteger(store, Preferences::SAVED_GAME)) FUZZ_CHECK(!savedGame);
  const std::optional<engine::WindowPlacement> placement =
      engine::WindowPlacement::FromText(store.GetString(engine::WindowPlacement::STORE_KEY));
  if (HoldsInteger(store, engine::WindowPlacement::STORE_KEY)) FUZZ_CHECK(!placement);
  return 0;
}
