#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/Component.h"
#include "game/scoring/GameScoreDatabase.h"
#include "game/scoring/GameScoringType.h"
#include "game/scoring/IGameScoreHandler.h"
#include "game/settings/DrawMode.h"

namespace game {

// Keeps the score and the movement count of the match in progress. Every change of the score, even one
// of 0 points, goes to the one listener, which animates it; undo never gives points back.
class GameScoreHandler : public engine::Component, public IGameScoreHandler {
 public:
  using OnScoreUpdate = std::function<void(int lastScore, int currentScore, GameScoringType gameScoringType)>;

  // A Vegas match starts by paying this, whatever the point table says.
  static constexpr int VEGAS_MODE_ENTRY_COST_POINTS = 52;
  // Recycles in draw-three mode that are free in each match: the fifth is the first one charged.
  static constexpr int FREE_DRAW_THREE_REPLENISHES = 4;
  // The score and the time bonus each stay within this many points either way, so that their total fits an
  // int wherever it is taken. The point table is data: only a table far steeper than the shipped one, or a
  // match of years, comes near it.
  static constexpr int SCORE_LIMIT = std::numeric_limits<int>::max() / 2;

  // The point table is read at every event, so a new table counts from the next event on.
  void SetGameScoreDatabase(const GameScoreDatabase& database) { gameScoreDatabase = database; }
  void SetOnScoreUpdateListener(OnScoreUpdate listener) { onScoreUpdateListener = std::move(listener); }

  void OnMoveCard() override;
  void OnMoveCardToFoundation() override;
  void OnRemoveCardFromFoundation() override;
  void OnPileCardReveal() override;
  void OnPutWasteCardOnTable() override;
  void OnActivateTip() override;
  void OnActivateUndo() override;
  void OnActivateMagicWand() override;
  void OnReplenishStock(DrawMode drawRule) override;
  void OnVegasModeEnable();
  void OnBuyCard();

  int GetCurrentScore() const { return currentScore; }
  int GetCurrentMovements() const { return currentMovements; }
  // For a resumed match; nobody is told. The recycle count is not stored and starts again from 0.
  void SetCurrentScore(int score) { currentScore = score; }
  void SetCurrentMovements(int movements) { currentMovements = movements; }
  // Nobody is told: the match state is being thrown away.
  void Clear();

  int GetTimeBasedBonus(int matchDurationInSeconds) const;
  int GetTotalScore(int matchDurationInSeconds) const;

 private:
  void AddPoints(std::int64_t points, GameScoringType type);
  void SubtractPoints(int points, GameScoringType type);
  const GameScore& Points() const { return gameScoreDatabase.GameScore; }

  GameScoreDatabase gameScoreDatabase;
  OnScoreUpdate onScoreUpdateListener;
  int currentMovements = 0;
  int currentScore = 0;
  int stockReplenishes = 0;
};

}  // namespace game
