#pragma once

#include <functional>

#include "game/table/MovableSpot.h"

namespace game {

class Waste;

// The face-down cards left after the deal, stacked on one spot. A tap draws from it onto the waste, or,
// once it is empty, takes the whole waste back.
class Stock : public MovableSpot {
 public:
  // Set in the scene.
  Waste* waste = nullptr;

  // Shared by the whole program; closed while cards travel between the stock and the waste, so that a tap
  // never starts from cards that are still on their way.
  static bool StockEnable();
  static void SetStockEnable(bool enable);

  // The tap on the stock: a draw, or a recycle when the stock is empty. A tap that cannot act is ignored.
  void OnBuyCard();
  void AddCardOnStock(Card& card) { AttachCard(card, true); }

  // Runs when a draw has started (counts the movement).
  void SetOnCardBoughtAction(std::function<void()> action) { cardBoughtAction = std::move(action); }
  // Runs when a draw or a recycle has finished (saves the game).
  void SetCardMoveAnimationEndAction(std::function<void()> action) {
    cardMoveAnimationEndAction = std::move(action);
  }
  // Runs when a recycle has started (shows the movement count).
  void SetReplenishAction(std::function<void()> action) { replenishAction = std::move(action); }

 private:
  void ReplenishStock();
  std::function<void()> RunCardMoveAnimationEnd() const;

  std::function<void()> cardBoughtAction;
  std::function<void()> cardMoveAnimationEndAction;
  std::function<void()> replenishAction;
};

}  // namespace game
