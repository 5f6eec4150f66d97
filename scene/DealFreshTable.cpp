/*
 * Clears the table, reseeds and shuffles the deck, then chains two animations: the deal and, once
 * it ends, the turning of the piles' top cards, which gets the caller's callback as its own.
 */
#include "scene/DealFreshTable.h"

#include <vector>

#include "game/animation/GameAnimation.h"
#include "game/table/Deck.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"

namespace scene {

void DealFreshTable(const TableHandles& table, std::function<void()> onTableDealt) {
  table.deck->Clear();
  table.tableSpots->ClearFoundationsSuit();
  game::Deck::GenerateGameSeed();
  const std::vector<game::Card*>& cards = table.deck->Shuffle();
  const std::vector<game::Pile*> piles = table.Piles();
  game::GameAnimation& gameAnimation = *table.gameAnimation;
  // The callback owns copies of the pile list and of onTableDealt, since it can run after this
  // function has returned; the animation is held by reference and must outlive the deal.
  gameAnimation.DistributeCardsOnTable(cards, *table.tableSpots->stock, piles, nullptr,
                                       [&gameAnimation, piles, end = std::move(onTableDealt)] {
                                         gameAnimation.RevealTopPileCards(piles, nullptr, end);
                                       });
}

}  // namespace scene
