#pragma once

#include "game/screens/ViewHandler.h"
#include "game/table/MatchResults.h"

namespace engine::ui {
class Text;
}

namespace game {

// The end-of-match screen's texts: the best game against this one, the time bonus, and the fixed labels.
// Every field is set in the scene; any may be left null.
class EndGameScreenViewHandler : public ViewHandler {
 public:
  engine::ui::Text* youWinLabel = nullptr;
  engine::ui::Text* bestGameLabel = nullptr;
  engine::ui::Text* currentGameLabel = nullptr;
  engine::ui::Text* movementsLabel = nullptr;
  engine::ui::Text* bestGameMovementsText = nullptr;
  engine::ui::Text* currentGameMovementsText = nullptr;
  engine::ui::Text* timeLabel = nullptr;
  engine::ui::Text* bestGameTimeText = nullptr;
  engine::ui::Text* currentGameTimeText = nullptr;
  engine::ui::Text* scoreLabel = nullptr;
  engine::ui::Text* bestGameScoreText = nullptr;
  engine::ui::Text* currentGameScoreText = nullptr;
  engine::ui::Text* newRecordText = nullptr;
  engine::ui::Text* bonusRibbonText = nullptr;
  engine::ui::Text* bonusMessage = nullptr;
  engine::ui::Text* bonusScore = nullptr;
  engine::ui::Text* bonusScoreLabel = nullptr;
  engine::ui::Text* exitButtonText = nullptr;
  engine::ui::Text* restartButtonText = nullptr;
  engine::ui::Text* newGameButtonText = nullptr;

  void LoadResults(const MatchResults& results);
  void UpdateCurrentScoreText(int newScore);
  // An empty moves text has no first letter to raise: the label then shows the key's name, the labels
  // after it fill as usual, and the fault is logged once.
  void LoadStaticTexts() override;

 private:
  bool missingMovementsLogged = false;
};

}  // namespace game
