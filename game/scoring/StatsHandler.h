#pragma once

#include "game/settings/Stats.h"
#include "game/table/MatchResults.h"

namespace game {

// The lifetime statistics of won matches. Each call reads the stored record and stores it again, so
// nothing here can go stale.
class StatsHandler {
 public:
  static Stats GetStats();
  static void SaveVictory(const MatchResults& matchResults);
  static void ClearStats();
};

}  // namespace game
