#pragma once

#include "game/screens/ViewHandler.h"
#include "game/settings/Stats.h"

namespace engine::ui {
class Text;
}

namespace game {

// The statistics screen's texts: a label and a value per statistic, the title and the reset button's
// label. Every field is set in the scene; any may be left null.
class StatsScreenViewHandler : public ViewHandler {
 public:
  engine::ui::Text* statsTitle = nullptr;
  engine::ui::Text* victoriesLabel = nullptr;
  engine::ui::Text* victories = nullptr;
  engine::ui::Text* bestTimeLabel = nullptr;
  engine::ui::Text* bestTime = nullptr;
  engine::ui::Text* TotalTimeLabel = nullptr;
  engine::ui::Text* TotalTime = nullptr;
  engine::ui::Text* averageTimeLabel = nullptr;
  engine::ui::Text* averageTime = nullptr;
  engine::ui::Text* fewestMovementsLabel = nullptr;
  engine::ui::Text* fewestMovements = nullptr;
  engine::ui::Text* victoriesWithoutUndoLabel = nullptr;
  engine::ui::Text* victoriesWithoutUndo = nullptr;
  engine::ui::Text* victoriesWithoutMagicWandLabel = nullptr;
  engine::ui::Text* victoriesWithoutMagicWand = nullptr;
  engine::ui::Text* victoriesWithoutTipLabel = nullptr;
  engine::ui::Text* victoriesWithoutTip = nullptr;
  engine::ui::Text* bestScoreLabel = nullptr;
  engine::ui::Text* bestScore = nullptr;
  engine::ui::Text* resetStatsLabel = nullptr;

  // Counts in decimal, times as they are stored.
  void LoadStats(const Stats& stats);
  void LoadStaticTexts() override;
};

}  // namespace game
