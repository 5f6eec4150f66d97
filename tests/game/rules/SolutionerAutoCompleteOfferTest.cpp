#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"
#include "game/rules/Solutioner.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// The whole deck on the table: `wasteCards` on the waste, `stockCards` on the stock, the rest spread over
// the piles, every card face up except the bottom `faceDownPileCards` of the first pile. Stock cards lie
// face up too, so that only their place can keep the match from being finishable.
struct Position {
  const char* description;
  int wasteCards = 0;
  int stockCards = 0;
  int faceDownPileCards = 0;
  bool finishable = false;
};

class AutoCompleteOfferTest : public TableFixture {
 protected:
  AutoCompleteOfferTest() : solutioner(*runtime.GetScene().Find("Solutioner")->Get<Solutioner>()) {}

  void ListenForTheOffer() {
    solutioner.SetOnAutoCompleteAvailable([this] { ++offers; });
  }

  // One card at a time, as the table sees cards arrive, so that a listener set before sees every check.
  void LayPosition(const Position& position) {
    const std::vector<Card*> cards = table.deck->GetAllCardsOrderedByValue();
    std::size_t next = 0;
    for (int i = 0; i < position.stockCards; ++i) Lay(GetStock(), {cards[next++]->ToString()}, 0);
    for (int i = 0; i < position.wasteCards; ++i) Lay(GetWaste(), {cards[next++]->ToString()}, 0);
    for (int i = 0; i < position.faceDownPileCards; ++i) Lay(PileAt(0), {cards[next++]->ToString()}, 1);
    for (int pile = 0; next < cards.size(); pile = (pile + 1) % TableSpots::TOTAL_PILES) {
      Lay(PileAt(pile), {cards[next++]->ToString()}, 0);
    }
  }

  Solutioner& solutioner;
  int offers = 0;
};

class OfferByPositionTest : public AutoCompleteOfferTest, public ::testing::WithParamInterface<Position> {};

TEST_P(OfferByPositionTest, IsMadeOnlyWhenEveryCardShowsAndAtMostOneLiesOnTheWaste) {
  const Position& position = GetParam();
  ListenForTheOffer();
  LayPosition(position);
  EXPECT_EQ(offers, position.finishable ? 1 : 0);
}

const Position kPositions[] = {
    {.description = "empty stock and waste", .finishable = true},
    {.description = "one card on the waste", .wasteCards = 1, .finishable = true},
    {.description = "two cards on the waste", .wasteCards = 2},
    {.description = "one card left in the stock", .stockCards = 1},
    {.description = "one face down pile card", .faceDownPileCards = 1},
};

INSTANTIATE_TEST_SUITE_P(Positions, OfferByPositionTest, ::testing::ValuesIn(kPositions),
                         [](const ::testing::TestParamInfo<Position>& info) {
                           return std::to_string(info.index);
                         });

TEST_F(AutoCompleteOfferTest, IsMadeOncePerSetting) {
  LayPosition({.description = "finishable", .finishable = true});
  ListenForTheOffer();
  Card& card = *PileAt(0).GetTopCard();
  PileAt(0).AttachCard(card, false);
  PileAt(0).AttachCard(card, false);
  EXPECT_EQ(offers, 1);

  // The next match start sets it again.
  ListenForTheOffer();
  PileAt(0).AttachCard(card, false);
  EXPECT_EQ(offers, 2);
}

TEST_F(AutoCompleteOfferTest, AnOfferThatMovesCardsIsNotMadeAgainFromWithin) {
  LayPosition({.description = "finishable", .finishable = true});
  solutioner.SetOnAutoCompleteAvailable([this] {
    // Bounded, so that an offer made again from within fails the count instead of recursing for ever.
    if (++offers > 1) return;
    Card& card = *PileAt(1).GetTopCard();
    FoundationAt(0).AttachCard(card, true);
  });
  PileAt(0).AttachCard(*PileAt(0).GetTopCard(), false);
  EXPECT_EQ(offers, 1);
}

TEST_F(AutoCompleteOfferTest, EverySpotACardCanLandOnRunsTheCheck) {
  LayPosition({.description = "finishable", .finishable = true});
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    // A card landing on the stock leaves the position unfinishable whatever runs there.
    if (spot == &GetStock()) continue;
    SCOPED_TRACE(spot->Object().Name());
    offers = 0;
    ListenForTheOffer();
    Card& card = *PileAt(6).GetTopCard();
    spot->AttachCard(card, true);
    EXPECT_EQ(offers, 1);
    PileAt(6).AttachCard(card, true);
  }
}

}  // namespace
}  // namespace game::testing
