#pragma once

#include <string>

#include "engine/core/JsonRecord.h"

namespace game {

// Lifetime statistics, stored under "STATS".
struct Stats {
  // The time text of a time not reached yet: no victory, so no best or average time.
  static constexpr const char* NO_TIME = "--:--";

  int Victories = 0;
  std::string BestTime = NO_TIME;
  std::string TotalTime = NO_TIME;
  std::string AverageTime = NO_TIME;
  int BestGameScore = 0;
  int BestGameMovements = 0;
  std::string BestGameTime = NO_TIME;
  int FewestMovements = 0;
  int VictoriesWithoutUndo = 0;
  int VictoriesWithoutMagicWand = 0;
  int VictoriesWithoutTip = 0;

  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("Victories", Victories, REQUIRED);
    v("BestTime", BestTime, REQUIRED);
    v("TotalTime", TotalTime, REQUIRED);
    v("AverageTime", AverageTime, REQUIRED);
    v("BestGameScore", BestGameScore, REQUIRED);
    v("BestGameMovements", BestGameMovements, REQUIRED);
    v("BestGameTime", BestGameTime, REQUIRED);
    v("FewestMovements", FewestMovements, REQUIRED);
    v("VictoriesWithoutUndo", VictoriesWithoutUndo, REQUIRED);
    v("VictoriesWithoutMagicWand", VictoriesWithoutMagicWand, REQUIRED);
    v("VictoriesWithoutTip", VictoriesWithoutTip, REQUIRED);
  }

  // Eleven lines for the log, each after a line break, in the order the statistics screen reads them.
  std::string ToString() const;

  bool operator==(const Stats&) const = default;
};

}  // namespace game
