/*
 * Keeps a match's score, its count of movements and its count of stock replenishes. The scoring
 * events take their points from the table, apart from the fixed Vegas entry cost, and end in
 * AddPoints, which limits the score and tells the listener. The time bonus is worked out on
 * request and never enters currentScore.
 */
#include "game/scoring/GameScoreHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

void GameScoreHandler::OnMoveCard() { ++currentMovements; }

void GameScoreHandler::OnBuyCard() { ++currentMovements; }

void GameScoreHandler::OnMoveCardToFoundation() {
  AddPoints(Points().MoveCardToFoundationPoints, GameScoringType::MOVE_CARD_TO_FOUNDATION);
}

void GameScoreHandler::OnRemoveCardFromFoundation() {
  SubtractPoints(Points().RemoveCardFromFoundationCostPoints, GameScoringType::REMOVE_CARD_FROM_FOUNDATION);
}

void GameScoreHandler::OnPileCardReveal() {
  AddPoints(Points().PileCardRevealPoints, GameScoringType::PILE_CARD_REVEAL);
}

void GameScoreHandler::OnPutWasteCardOnTable() {
  AddPoints(Points().PutWasteCardOnTablePoints, GameScoringType::PUT_WASTE_CARD_ON_TABLE);
}

void GameScoreHandler::OnActivateTip() { SubtractPoints(Points().TipCostPoints, GameScoringType::USE_TIP); }

void GameScoreHandler::OnActivateMagicWand() {
  SubtractPoints(Points().MagicWandCostPoints, GameScoringType::USE_MAGIC_WAND);
}

// An undo counts as a movement of its own and takes none back: a move and its undo make two.
void GameScoreHandler::OnActivateUndo() {
  SubtractPoints(Points().UndoCostPoints, GameScoringType::USE_UNDO);
  ++currentMovements;
}

void GameScoreHandler::OnReplenishStock(DrawMode drawRule) {
  if (drawRule == DrawMode::ONE) {
    // The count is compared before it rises, so exactly FREE_DRAW_THREE_REPLENISHES replenishes
    // are free and the next one is charged. A free one does not reach the listener.
    SubtractPoints(Points().ReplenishStockCostDrawOneMode, GameScoringType::REPLENISH_STOCK_DRAW_ONE_MODE);
  } else if (stockReplenishes >= FREE_DRAW_THREE_REPLENISHES) {
    SubtractPoints(Points().ReplenishStockCostDrawThreeMode,
                   GameScoringType::REPLENISH_STOCK_DRAW_THREE_MODE);
  }
  ++stockReplenishes;
  ++currentMovements;
}

void GameScoreHandler::OnVegasModeEnable() {
  SubtractPoints(VEGAS_MODE_ENTRY_COST_POINTS, GameScoringType::ENABLE_VEGAS_MODE);
}

// The listener stays set but is not called, so it does not hear of the return to 0.
void GameScoreHandler::Clear() {
  currentMovements = 0;
  currentScore = 0;
  stockReplenishes = 0;
}

int GameScoreHandler::GetTimeBasedBonus(int matchDurationInSeconds) const {
  const GameScore& points = Points();
  // Multiplying first keeps a partial interval's share. The product is taken in 64 bits because the clock
  // counts up without bound and the point table is data: a long match or a steep table would overflow 32
  // bits and could hand out a huge bonus. Wherever 32 bits suffice the result is the same.
  const std::int64_t deduction = points.ScoreDeductionIntervalInSeconds == 0
                                     ? 0
                                     : std::int64_t{matchDurationInSeconds} *
                                           points.ScoreDeductionBasedOnTimePoints /
                                           points.ScoreDeductionIntervalInSeconds;
  // With the table's own values, 90 seconds deduct 180 and leave 420; 400 seconds would leave
  // -200, which the minimum raises to 0.
  const std::int64_t bonus =
      std::max<std::int64_t>(points.TotalBonusTimeScore - deduction, points.MinimumBonusTimeScore);
  return static_cast<int>(std::clamp<std::int64_t>(bonus, -SCORE_LIMIT, SCORE_LIMIT));
}

int GameScoreHandler::GetTotalScore(int matchDurationInSeconds) const {
  return currentScore + GetTimeBasedBonus(matchDurationInSeconds);
}

void GameScoreHandler::AddPoints(std::int64_t points, GameScoringType type) {
  const int lastScore = currentScore;
  // The sum is taken in 64 bits, as points is, and limited before it is narrowed. At the limit the
  // listener sees a smaller change than the points given, possibly none.
  currentScore = static_cast<int>(std::clamp<std::int64_t>(lastScore + points, -SCORE_LIMIT, SCORE_LIMIT));
  if (onScoreUpdateListener) onScoreUpdateListener(lastScore, currentScore, type);
}

void GameScoreHandler::SubtractPoints(int points, GameScoringType type) {
  // Widened before the negation, since the lowest int has no positive counterpart in 32 bits.
  AddPoints(-std::int64_t{points}, type);
}

}  // namespace game
