#pragma once

#include "game/settings/DrawMode.h"

namespace game {

// The score keeper as the table, the stock and the match controller report to it.
class IGameScoreHandler {
 public:
  virtual ~IGameScoreHandler() = default;

  virtual void OnMoveCard() = 0;
  virtual void OnMoveCardToFoundation() = 0;
  virtual void OnRemoveCardFromFoundation() = 0;
  virtual void OnPileCardReveal() = 0;
  virtual void OnPutWasteCardOnTable() = 0;
  virtual void OnActivateTip() = 0;
  virtual void OnActivateUndo() = 0;
  virtual void OnActivateMagicWand() = 0;
  virtual void OnReplenishStock(DrawMode drawRule) = 0;
};

}  // namespace game
