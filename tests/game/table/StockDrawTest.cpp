/*
 * Checks drawing from the stock to the waste: which cards leave, when and where they land, and
 * when the stock and waste accept input again. A table of cases, run for both hand sides, covers
 * draws of one and three onto wastes of different sizes. A tap moves the cards to the waste list
 * and saves the movement at once, while the flights play out over later frames. The game is stored
 * once the last card has landed. Slots are numbered 0 to 2, and the gate tests at the end tap
 * while cards are still moving.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/rules/PlayerMovement.h"
#include "tests/game/table/StockWasteFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The last three waste cards take slots 0, 1 and 2 and all older ones share slot 0; a smaller
// waste fills the slots from 0. The landing slots are the tail of the fan slots. For example, two
// cards drawn onto a waste of two land in 1 and 2, and the four cards end up in 0, 0, 1, 2.
struct DrawCase {
  const char* name;
  DrawMode drawMode;
  int onStock;
  int onWaste;
  // Where each drawn card lands, in the order they are drawn.
  std::vector<int> landingSlots;
  // The whole waste once the draw is over, bottom first.
  std::vector<int> fanSlots;
};

// Pairs a case with the side the player uses, because the slots' x positions are looked up after
// that side is set.
struct SidedDrawCase {
  DrawCase draw;
  bool rightHanded;
};

// Drawn card i lands 0.2 s after it starts, and starts 0.08 s after the card before it.
constexpr int LANDING_FRAME[] = {12, 17, 22};

class StockDrawTest : public StockWasteFixture, public ::testing::WithParamInterface<SidedDrawCase> {};

TEST_P(StockDrawTest, DrawnCardsFlyFaceUpIntoTheFreeSlotsOfTheFanOneAfterTheOther) {
  const DrawCase& c = GetParam().draw;
  PlayOnSide(GetParam().rightHanded);
  UseDrawMode(c.drawMode);
  const std::vector<Card*> stock = LayStock(c.onStock);
  std::vector<Card*> expectedWaste = LayWaste(c.onWaste);
  // The number drawn comes from the case and not from the draw mode, since a stock with fewer than
  // three cards gives what it has.
  const int drawn = static_cast<int>(c.landingSlots.size());
  // The stock is listed from the bottom up, so reading it backwards gives the drawing order.
  const std::vector<Card*> drawnCards(stock.rbegin(), stock.rbegin() + drawn);
  expectedWaste.insert(expectedWaste.end(), drawnCards.begin(), drawnCards.end());
  // Drops whatever laying out the cards recorded, so the counts below belong to the draw.
  events.clear();

  GetStock().OnBuyCard();

  // The drawn cards belong to the waste at once, topmost stock card first.
  EXPECT_EQ(Names(GetWaste().GetAllAttachedCards()), Names(expectedWaste));
  EXPECT_EQ(static_cast<int>(GetStock().GetAllAttachedCards().size()), c.onStock - drawn);
  const std::vector<PlayerMovement>& saved = MovementsOf(GetStock()).saved;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].playerMovementType, PlayerMovementType::STOCK);
  EXPECT_EQ(saved[0].carsdName, Names(drawnCards));
  EXPECT_EQ(saved[0].oldTableSpotName, "Stock");
  EXPECT_EQ(saved[0].newTableSpotName, "Waste");
  EXPECT_FALSE(saved[0].needsFlip);
  EXPECT_THAT(events, Contains("stock:card-bought"));

  int frame = 0;
  for (int i = 0; i < drawn; ++i) {
    SCOPED_TRACE("drawn card " + std::to_string(i));
    const Card& card = *drawnCards[static_cast<std::size_t>(i)];
    // Stops one frame short of the landing: steps of 11, 4 and 4 frames, each followed by a single
    // one. At 60 frames per second 0.28 s is 16.8 frames and 0.36 s is 21.6, which round up to 17
    // and 22.
    Frames(LANDING_FRAME[i] - 1 - frame);
    EXPECT_FALSE(card.IsFacedUp());
    // One frame before landing the card must still be visibly away from its slot, otherwise the
    // landing time would go unchecked.
    EXPECT_GT(std::abs(card.GetTransform().Position().x - SlotX(c.landingSlots[i])), 1e-3f);
    Frames(1);
    frame = LANDING_FRAME[i];
    EXPECT_TRUE(card.IsFacedUp());
    EXPECT_NEAR(card.GetTransform().Position().x, SlotX(c.landingSlots[i]), 1e-5f);
    if (i + 1 < drawn) {
      // Storing the game must wait for the last card; with a card still in flight the draw is not
      // complete.
      EXPECT_THAT(events, Not(Contains("stock:save")));
    }
  }
  EXPECT_EQ(std::count(events.begin(), events.end(), "stock:save"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "sound:flipping-card"), drawn);
  EXPECT_TRUE(Stock::StockEnable());
  // Lets a sliding fan come to rest; the stock is already open at this point, but the waste may
  // not be.
  Frames(12);
  EXPECT_TRUE(Waste::WasteEnable());
  // The end of the slide must not store the game a second time.
  EXPECT_EQ(std::count(events.begin(), events.end(), "stock:save"), 1);

  const std::vector<Card*> waste = GetWaste().GetAllAttachedCards();
  ASSERT_EQ(waste.size(), c.fanSlots.size());
  for (std::size_t i = 0; i < waste.size(); ++i) {
    SCOPED_TRACE("waste card " + std::to_string(i));
    EXPECT_EQ(waste[i]->Order(), static_cast<int>(i));
    EXPECT_TRUE(waste[i]->IsFacedUp());
    EXPECT_NEAR(waste[i]->GetTransform().Position().x, SlotX(c.fanSlots[i]), 1e-5f);
    EXPECT_NEAR(waste[i]->GetTransform().Position().z, -0.025f * static_cast<float>(i), 1e-5f);
  }
}

std::vector<SidedDrawCase> OnBothSides(const std::vector<DrawCase>& cases) {
  std::vector<SidedDrawCase> sided;
  // Every case runs once per side, which makes 28 tests out of the 14 cases.
  for (bool rightHanded : {true, false}) {
    for (const DrawCase& draw : cases) sided.push_back({draw, rightHanded});
  }
  return sided;
}

INSTANTIATE_TEST_SUITE_P(Draws, StockDrawTest,
                         ::testing::ValuesIn(OnBothSides({
                             {"OneOntoAnEmptyWaste", DrawMode::ONE, 5, 0, {0}, {0}},
                             {"OneOntoAWasteOfOne", DrawMode::ONE, 5, 1, {1}, {0, 1}},
                             {"OneOntoAWasteOfTwo", DrawMode::ONE, 5, 2, {2}, {0, 1, 2}},
                             {"OneOntoAFullFan", DrawMode::ONE, 5, 3, {2}, {0, 0, 1, 2}},
                             {"TheLastCardOntoAFullFan", DrawMode::ONE, 1, 4, {2}, {0, 0, 0, 1, 2}},
                             {"ThreeOntoAnEmptyWaste", DrawMode::THREE, 5, 0, {0, 1, 2}, {0, 1, 2}},
                             {"ThreeOntoAWasteOfOne", DrawMode::THREE, 3, 1, {0, 1, 2}, {0, 0, 1, 2}},
                             {"ThreeOntoAWasteOfTwo", DrawMode::THREE, 4, 2, {0, 1, 2}, {0, 0, 0, 1, 2}},
                             {"ThreeOntoAFullFan", DrawMode::THREE, 6, 4, {0, 1, 2}, {0, 0, 0, 0, 0, 1, 2}},
                             {"TwoLeftOntoAnEmptyWaste", DrawMode::THREE, 2, 0, {0, 1}, {0, 1}},
                             {"TwoLeftOntoAWasteOfTwo", DrawMode::THREE, 2, 2, {1, 2}, {0, 0, 1, 2}},
                             {"TwoLeftOntoAFullFan", DrawMode::THREE, 2, 3, {1, 2}, {0, 0, 0, 1, 2}},
                             {"OneLeftOntoAnEmptyWaste", DrawMode::THREE, 1, 0, {0}, {0}},
                             {"OneLeftOntoAFullFan", DrawMode::THREE, 1, 3, {2}, {0, 0, 1, 2}},
                         })),
                         [](const ::testing::TestParamInfo<SidedDrawCase>& info) {
                           // The side is part of the name because test names within a suite must
                           // be unique; they may hold letters and digits but no spaces.
                           return std::string(info.param.draw.name) +
                                  (info.param.rightHanded ? "RightHanded" : "LeftHanded");
                         });

using StockGateTest = StockWasteFixture;

TEST_F(StockGateTest, TheStockIgnoresTapsUntilTheDrawnCardsLieInPlace) {
  UseDrawMode(DrawMode::THREE);
  LayStock(9);
  GetStock().OnBuyCard();
  // Taps after each of frames 1 to 21 must be ignored. Frame 22 lands the third card and opens the
  // stock again.
  for (int frame = 1; frame < LANDING_FRAME[2]; ++frame) {
    Frames(1);
    ASSERT_FALSE(Stock::StockEnable()) << frame;
    GetStock().OnBuyCard();
  }
  // One movement and 9 - 3 = 6 cards left show that none of the taps in between took effect.
  EXPECT_EQ(MovementsOf(GetStock()).saved.size(), 1u);
  EXPECT_EQ(GetStock().GetAllAttachedCards().size(), 6u);
  Frames(1);
  EXPECT_TRUE(Stock::StockEnable());
  GetStock().OnBuyCard();
  EXPECT_EQ(MovementsOf(GetStock()).saved.size(), 2u);
  EXPECT_EQ(GetStock().GetAllAttachedCards().size(), 3u);
}

TEST_F(StockGateTest, TheWasteClosesOnlyWhileItsFanSlides) {
  struct Case {
    const char* name;
    int onWaste;
    // With two cards on the waste the drawn one takes the free slot 2 and nothing has to move.
    // With three the fan is full and must shift to make room.
    bool fanSlides;
  } const cases[] = {{"a waste of two", 2, false}, {"a full fan", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use the same table, so the cards of the previous one are taken off first.
    table.deck->Clear();
    UseDrawMode(DrawMode::ONE);
    LayStock(2);
    LayWaste(c.onWaste);
    GetStock().OnBuyCard();
    EXPECT_EQ(Waste::WasteEnable(), !c.fanSlides);
    Frames(11);
    // The slide lasts 12 frames: the waste is still closed after 11 and opens on the next.
    EXPECT_EQ(Waste::WasteEnable(), !c.fanSlides);
    Frames(1);
    EXPECT_TRUE(Waste::WasteEnable());
    EXPECT_TRUE(Stock::StockEnable());
  }
}

TEST_F(StockGateTest, ADrawWaitsForTheFanToStopSliding) {
  UseDrawMode(DrawMode::ONE);
  LayStock(3);
  const std::vector<Card*> waste = LayWaste(4);
  Card& leaving = *waste.back();
  GetWaste().DettachCard(leaving);
  // Taking the top card off a waste of four leaves three, which have to spread over the slots
  // again once the card has landed.
  PileAt(0).SendCardToMe(leaving, PlayerMovementType::DRAG_AND_DROP, &GetWaste(), 0.0f, nullptr);
  Frames(12);
  // Landed: the card under the fan slides out, and the waste is closed while it does.
  ASSERT_FALSE(Waste::WasteEnable());
  // Eleven taps, each made while the fan is sliding, must leave the stock and its movements
  // untouched.
  for (int frame = 1; frame < 12; ++frame) {
    GetStock().OnBuyCard();
    Frames(1);
  }
  EXPECT_TRUE(MovementsOf(GetStock()).saved.empty());
  EXPECT_EQ(GetStock().GetAllAttachedCards().size(), 3u);
  GetStock().OnBuyCard();
  Frames(1);
  EXPECT_TRUE(Waste::WasteEnable());
  // With the fan at rest the same tap draws, so it was the slide that held the earlier ones back.
  GetStock().OnBuyCard();
  EXPECT_EQ(MovementsOf(GetStock()).saved.size(), 1u);
}

}  // namespace
}  // namespace game::testing
