// "CONFIGURATION" as the settings screen and the themes read it at every start.

#include <string>

#include "engine/core/Json.h"
#include "game/settings/BackgroundType.h"
#include "game/settings/CardBackType.h"
#include "game/settings/CardFaceType.h"
#include "game/settings/ConfigurationPreferences.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"

namespace {

bool InRange(auto style, int count) {
  const int number = static_cast<int>(style);
  return number >= 0 && number < count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  const std::string text(fuzz::AsText(data, size));
  fuzz::MemoryStore store;
  store.Get().SetString(game::ConfigurationPreferences::CONFIGURATION, text);

  game::ConfigurationPreferences preferences;
  game::Configuration configuration = preferences.GetConfiguration();
  // Every style the themes look up names one of theirs.
  FUZZ_CHECK(InRange(configuration.CardFaceType, game::CARD_FACE_TYPE_COUNT));
  FUZZ_CHECK(InRange(configuration.CardBackType, game::CARD_BACK_TYPE_COUNT));
  FUZZ_CHECK(InRange(configuration.BackgroundType, game::BACKGROUND_TYPE_COUNT));
  FUZZ_CHECK(preferences.GetConfiguration() == configuration);
  FUZZ_CHECK(store.Get().GetString(game::ConfigurationPreferences::CONFIGURATION) == text);

  // The player changes one switch: the whole record is stored and reads back as set.
  configuration.SoundEffects = !configuration.SoundEffects;
  preferences.SaveConfiguration(configuration);
  FUZZ_CHECK(preferences.GetConfiguration() == configuration);
  FUZZ_CHECK(store.Get().GetString(game::ConfigurationPreferences::CONFIGURATION) ==
             engine::Json::Write(configuration));
  return 0;
}
