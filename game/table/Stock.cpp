/*
 * Turns a tap into a draw or a recycle. OnBuyCard draws while the stock has cards and otherwise
 * hands over to ReplenishStock. Both save the movement before starting the animation that carries
 * the cards, and both pass that animation the same end action. The bought and replenish actions
 * run as soon as the motion has been started, not when it ends.
 */
#include "game/table/Stock.h"

#include <vector>

#include "game/animation/GameAnimation.h"
#include "game/rules/IPlayerMovementHandler.h"
#include "game/rules/PlayerMovement.h"
#include "game/scoring/IGameScoreHandler.h"
#include "game/settings/Preferences.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"
#include "game/table/Waste.h"

namespace game {

bool Stock::StockEnable() { return SharedState::Current().stockEnable; }

void Stock::SetStockEnable(bool enable) { SharedState::Current().stockEnable = enable; }

void Stock::OnBuyCard() {
  if (!StockEnable() || !Waste::WasteEnable()) return;
  if (GetTopCard() == nullptr) {
    ReplenishStock();
    return;
  }
  const DrawMode drawMode = Preferences::GetSavedDrawMode();
  // The draw mode's value is the number of cards to draw, top card first. A stock with fewer cards
  // gives what it has: asking for 3 with 2 left draws 2, and the waste is prepared for that real
  // count.
  const std::vector<Card*> cards = GetTopCards(static_cast<int>(drawMode));
  if (playerMovementHandler != nullptr) {
    playerMovementHandler->SaveMovement(
        PlayerMovement::OfCards(cards, this, waste, PlayerMovementType::STOCK, false));
  }
  WasteReorganizationParams params =
      waste->MakeReorganizationParams(static_cast<int>(cards.size()), true, RunCardMoveAnimationEnd());
  gameAnimation->RevealStockCards(std::move(params), *waste, cards, drawMode);
  if (cardBoughtAction) cardBoughtAction();
}

void Stock::ReplenishStock() {
  // A held or flying card may be on its way to the waste, and would be left out of the recycle.
  if (AreThereDettachedCards() || !StockEnable()) return;
  const DrawMode drawMode = Preferences::GetSavedDrawMode();
  const std::vector<Card*> cards = waste->GetAllAttachedCards();
  // With the stock and the waste both empty, the tap records, scores and moves nothing.
  if (cards.empty()) return;
  if (playerMovementHandler != nullptr) {
    playerMovementHandler->SaveMovement(
        PlayerMovement::OfCards(cards, waste, this, PlayerMovementType::REPLENISH, false));
  }
  gameAnimation->Replenish(cards, *waste, *this, RunCardMoveAnimationEnd());
  if (gameScoreHandler != nullptr) gameScoreHandler->OnReplenishStock(drawMode);
  if (replenishAction) replenishAction();
}

std::function<void()> Stock::RunCardMoveAnimationEnd() const {
  // Read when the motion ends, so that an action set meanwhile is the one that runs.
  return [this] {
    if (cardMoveAnimationEndAction) cardMoveAnimationEndAction();
  };
}

}  // namespace game
