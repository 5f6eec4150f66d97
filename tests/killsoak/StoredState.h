#pragma once

#include <string>

#include "engine/core/JsonRecord.h"
#include "game/settings/DrawMode.h"

namespace killsoak {

// What the preference store holds of the match, the player's record and settings: the texts of "SAVED_GAME",
// "PLAYER_MOVEMENTS", "STATS" and "CONFIGURATION" exactly as stored (empty when absent), the victories
// counted in "STATS", and the two mode switches as the game reads them. The child journals it at every rest
// as its running store holds it; the judge reads it from the file a kill left.
struct StoredState {
  std::string SavedGame;
  std::string PlayerMovements;
  std::string Stats;
  std::string Configuration;
  // An empty store's: the first run draws one, with Vegas off.
  int DrawMode = static_cast<int>(game::DrawMode::ONE);
  int VegasMode = 0;
  int Victories = 0;
  // The table was won and has closed (journalled states only).
  bool Won = false;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("SavedGame", SavedGame, REQUIRED);
    v("PlayerMovements", PlayerMovements, REQUIRED);
    v("Stats", Stats, REQUIRED);
    v("Configuration", Configuration, REQUIRED);
    v("DrawMode", DrawMode, REQUIRED);
    v("VegasMode", VegasMode, REQUIRED);
    v("Victories", Victories, REQUIRED);
    v("Won", Won, REQUIRED);
  }

  bool operator==(const StoredState&) const = default;
};

}  // namespace killsoak
