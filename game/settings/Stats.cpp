/*
 * Formats the statistics as one text of "name: value" lines, for reading only; storage goes
 * through Fields, whose order is independent of this one.
 */
#include "game/settings/Stats.h"

#include <string>

namespace game {

std::string Stats::ToString() const {
  std::string text;
  // Appends to the captured text, so the order of the calls is the order of the lines. The break
  // comes first, as in "\nVictories: 3\nBestTime: --:--", which leaves none at the end.
  const auto line = [&text](const char* name, const std::string& value) {
    text += "\n";
    text += name;
    text += ": ";
    text += value;
  };
  line("Victories", std::to_string(Victories));
  line("BestTime", BestTime);
  line("TotalTime", TotalTime);
  line("AverageTime", AverageTime);
  line("FewestMovements", std::to_string(FewestMovements));
  line("VictoriesWithoutUndo", std::to_string(VictoriesWithoutUndo));
  line("VictoriesWithoutMagicWand", std::to_string(VictoriesWithoutMagicWand));
  line("VictoriesWithoutTip", std::to_string(VictoriesWithoutTip));
  line("BestGameScore", std::to_string(BestGameScore));
  line("BestGameMovements", std::to_string(BestGameMovements));
  line("BestGameTime", BestGameTime);
  return text;
}

}  // namespace game
