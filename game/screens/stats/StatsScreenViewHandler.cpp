/*
 * Writes the statistics and their localized captions into the screen's texts, through one helper
 * that skips a null text. Values and captions are filled by separate methods, so the values can be
 * refreshed, as after a reset, without touching the captions.
 */
#include "game/screens/stats/StatsScreenViewHandler.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"

namespace game {

namespace {

void Show(engine::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

// Overwrites every value text from the given record and keeps nothing of it, so it can be called
// again at any time. Counts are turned into plain digits, 12 into "12", and a count of 0 shows as
// "0"; the times are passed on as they come.
void StatsScreenViewHandler::LoadStats(const Stats& stats) {
  Show(victories, std::to_string(stats.Victories));
  Show(bestTime, stats.BestTime);
  Show(TotalTime, stats.TotalTime);
  Show(averageTime, stats.AverageTime);
  Show(fewestMovements, std::to_string(stats.FewestMovements));
  Show(victoriesWithoutUndo, std::to_string(stats.VictoriesWithoutUndo));
  Show(victoriesWithoutMagicWand, std::to_string(stats.VictoriesWithoutMagicWand));
  Show(victoriesWithoutTip, std::to_string(stats.VictoriesWithoutTip));
  Show(bestScore, std::to_string(stats.BestGameScore));
}

void StatsScreenViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  Show(statsTitle, strings.Stats);
  Show(victoriesLabel, strings.Victories);
  Show(bestTimeLabel, strings.BestTime);
  Show(TotalTimeLabel, strings.TotalTime);
  Show(averageTimeLabel, strings.AverageTime);
  Show(fewestMovementsLabel, strings.FewestMovements);
  Show(victoriesWithoutUndoLabel, strings.VictoriesWithoutUndo);
  Show(victoriesWithoutMagicWandLabel, strings.VictoriesWithoutMagicWand);
  Show(victoriesWithoutTipLabel, strings.VictoriesWithoutTip);
  Show(bestScoreLabel, strings.BestScore);
  Show(resetStatsLabel, strings.ResetStats);
}

}  // namespace game
