#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/animation/IGameScoreAnimation.h"
#include "game/input/IInputGates.h"
#include "game/screens/IEndGameScreenEvents.h"
#include "game/screens/IGameScreenEvents.h"
#include "game/screens/IGameScreenView.h"
#include "game/settings/SavedGame.h"
#include "game/table/GameHandler.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {

// Stands in for the game screen, its popups, the end-of-match screen, the score animations and the input
// gates at once, and keeps what the match controller told each of them.
class MatchScreens : public IGameScreenView,
                     public IGameScreenEvents,
                     public IEndGameScreenEvents,
                     public IGameScoreAnimation,
                     public IInputGates {
 public:
  struct ScoreAnimation {
    glm::vec3 start;
    int lastScore;
    int currentScore;
  };

  void SetMovementsHUDEnabled(bool) override {}
  void SetTipVisibility(bool) override {}
  void SetMagicWandVisibility(bool) override {}
  void SetUndoVisibility(bool) override {}
  void SetBottomPanelEnabled(bool enabled) override { bottomPanelEnabled = enabled; }
  void SetAutoCompleteButtonEnabled(bool) override {}
  void SetMagicWandEnabled(bool enabled) override { magicWandEnabled = enabled; }
  void SetMagicWandRemainingQuantity(const std::string& text) override { magicWandRemaining = text; }
  void UpdateTimerText(float) override {}
  void UpdateMovementsText(int movements) override { movementsText = movements; }
  void UpdateScoreText(int score) override { scoreText = score; }
  void ResetHUD() override {}
  glm::vec3 TipIconPosition() const override { return TIP_ICON; }
  glm::vec3 MagicWandIconPosition() const override { return MAGIC_WAND_ICON; }
  glm::vec3 UndoIconPosition() const override { return UNDO_ICON; }

  void ShowNoMoreTips() override { popups.push_back("no-more-tips"); }
  void ShowNoMoreValidMovesMagicWand() override { popups.push_back("no-wand-move"); }
  void ShowNoMoreMovementsToUndo() override { popups.push_back("nothing-to-undo"); }
  void ShowAutoCompletePopup() override { popups.push_back("auto-complete"); }
  // The screen switch is immediate here.
  void OnEndGame(std::function<void()> animationStartAction,
                 std::function<void()> animationEndAction) override {
    endGameShown = true;
    animationStartAction();
    animationEndAction();
  }

  void LoadResults(const MatchResults& results) override { loadedResults = results; }
  void ShowNewRecordMark() override { newRecordMarkShown = true; }
  void OnUpdateCurrentScore(int score) override { countedScores.push_back(score); }

  void StartAnimation(const glm::vec3& position, int lastScore, int currentScore) override {
    scoreAnimations.push_back({position, lastScore, currentScore});
  }
  void Clear() override { scoreAnimations.clear(); }

  void DisableUIInput() override { uiInput = false; }
  void EnableUIInput() override { uiInput = true; }
  void DisableCardInput() override { cardInput = false; }
  void EnableCardInput() override { cardInput = true; }
  bool IsUIInputEnabled() const override { return uiInput; }

  static constexpr glm::vec3 TIP_ICON{-3.0f, -12.0f, 0.0f};
  static constexpr glm::vec3 MAGIC_WAND_ICON{0.0f, -12.0f, 0.0f};
  static constexpr glm::vec3 UNDO_ICON{3.0f, -12.0f, 0.0f};

  bool bottomPanelEnabled = false;
  bool magicWandEnabled = false;
  std::string magicWandRemaining;
  int movementsText = -1;
  int scoreText = -1;
  std::vector<std::string> popups;
  bool endGameShown = false;
  std::optional<MatchResults> loadedResults;
  bool newRecordMarkShown = false;
  std::vector<int> countedScores;
  std::vector<ScoreAnimation> scoreAnimations;
  bool uiInput = true;
  bool cardInput = true;
};

// The real table with the match controller wired to it as the app wires it, and MatchScreens in place of
// the screens. The first frame after construction opens a match as Play does: the stored one, or a deal.
class GameHandlerFixture : public TableFixture {
 protected:
  GameHandlerFixture();

  // Steps the clock until the table takes the player's actions; fails the test after a generous limit.
  void RunUntilReady();
  // The stored match, read as Play reads it.
  std::optional<SavedGame> StoredGame() const;
  int StoredMovementCount() const;
  // Empties the table and lays a position of the test's own on it, keeping the match in play.
  void ClearTable();
  // Every card not on a spot goes face down onto the stock, so that the table is a whole one that can be
  // stored and resumed.
  void PutTheRestOnTheStock();

  GameHandler* handler = nullptr;
  MatchScreens screens;
};

}  // namespace game::testing
