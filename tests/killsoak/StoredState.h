#pragma once

#include <string>

#include "engine/core/JsonRecord.h"

namespace killsoak {

// What the preference store holds of the match and the player's record: the texts of "SAVED_GAME" and
// "PLAYER_MOVEMENTS" exactly as stored (empty when absent), and the victories counted in "STATS". The child
// journals it at every rest as its running store holds it; the judge reads it from the file a kill left.
struct StoredState {
  std::string SavedGame;
  std::string PlayerMovements;
  int Victories = 0;
  // The table was won and has closed (journalled states only).
  bool Won = false;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("SavedGame", SavedGame, REQUIRED);
    v("PlayerMovements", PlayerMovements, REQUIRED);
    v("Victories", Victories, REQUIRED);
    v("Won", Won, REQUIRED);
  }

  bool operator==(const StoredState&) const = default;
};

}  // namespace killsoak
