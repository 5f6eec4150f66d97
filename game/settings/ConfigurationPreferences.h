#pragma once

#include <optional>

#include "engine/store/PreferenceValue.h"
#include "game/settings/Configuration.h"

namespace game {

// Reads and writes the player's settings under "CONFIGURATION".
//
// A style number that names no style (a record from a later version, or a damaged one) reads as that
// style's default while the other settings keep their stored values, so that no lookup ever goes past the
// end of a style list; the record stays as stored until the player changes a setting.
class ConfigurationPreferences {
 public:
  static constexpr const char* CONFIGURATION = "CONFIGURATION";

  // The stored record, read afresh at every call; a new record when the key is absent, empty or damaged.
  Configuration GetConfiguration();
  // Writes and flushes only when the record differs from the one stored.
  void SaveConfiguration(const Configuration& configuration);

 private:
  // The settings are read several times in a row (each switch reads them before it writes); a stored text
  // that was already judged is not judged, and reported, again.
  struct Judged {
    engine::PreferenceValue stored;
    Configuration configuration;
  };
  std::optional<Judged> lastJudged;
};

}  // namespace game
