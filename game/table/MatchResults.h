#pragma once

#include <string>

#include "game/settings/Stats.h"

namespace game {

// A won match as the end-of-match screen and the statistics see it, with the best game before it.
struct MatchResults {
  int BestGameMovements = 0;
  int CurrentMovements = 0;
  std::string BestGameTime = Stats::NO_TIME;
  std::string CurrentTime = Stats::NO_TIME;
  int BestGameScore = 0;
  // Without the time bonus, which is kept apart in TimeBasedBonus.
  int CurrentScore = 0;
  int TotalTips = 0;
  int TotalMagicWands = 0;
  int TotalUndos = 0;
  int TimeBasedBonus = 0;

  // One line per field, each beginning with a line break, for the log.
  std::string ToString() const;
};

}  // namespace game
