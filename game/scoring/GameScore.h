/*
 * Holds the points that scoring events bring or cost and the figures for the time bonus. Fields
 * passes each member with its key to a visitor, and the initialisers supply the defaults.
 */
#pragma once

#include "engine/core/JsonRecord.h"

namespace game {

// The point table. A resource may set any of the values and leave the rest as they are here.
struct GameScore {
  int MoveCardToFoundationPoints = 10;
  // Costs are written as positive numbers, because the score handler negates them; a negative cost
  // would add points.
  int RemoveCardFromFoundationCostPoints = 15;
  int PileCardRevealPoints = 5;
  int PutWasteCardOnTablePoints = 5;
  int TipCostPoints = 2;
  int UndoCostPoints = 2;
  int MagicWandCostPoints = 250;
  int ReplenishStockCostDrawThreeMode = 20;
  int ReplenishStockCostDrawOneMode = 100;
  int TotalBonusTimeScore = 600;
  int MinimumBonusTimeScore = 0;
  int ScoreDeductionBasedOnTimePoints = 2;
  // Divides the time deduction: with 10 here and 2 points, 15 seconds cost 15 * 2 / 10 = 3 points.
  // 0 turns the deduction off.
  int ScoreDeductionIntervalInSeconds = 1;

  template <class V>
  void Fields(V& v) {
    // The keys are the names used in the resource, so changing one cuts off existing data.
    v("MoveCardToFoundationPoints", MoveCardToFoundationPoints);
    v("RemoveCardFromFoundationCostPoints", RemoveCardFromFoundationCostPoints);
    v("PileCardRevealPoints", PileCardRevealPoints);
    v("PutWasteCardOnTablePoints", PutWasteCardOnTablePoints);
    v("TipCostPoints", TipCostPoints);
    v("UndoCostPoints", UndoCostPoints);
    v("MagicWandCostPoints", MagicWandCostPoints);
    v("ReplenishStockCostDrawThreeMode", ReplenishStockCostDrawThreeMode);
    v("ReplenishStockCostDrawOneMode", ReplenishStockCostDrawOneMode);
    v("TotalBonusTimeScore", TotalBonusTimeScore);
    v("MinimumBonusTimeScore", MinimumBonusTimeScore);
    v("ScoreDeductionBasedOnTimePoints", ScoreDeductionBasedOnTimePoints);
    v("ScoreDeductionIntervalInSeconds", ScoreDeductionIntervalInSeconds);
  }

  bool operator==(const GameScore&) const = default;
};

}  // namespace game
