/*
 * Checks how an empty stock takes the waste back when it is tapped. The tap saves a movement and
 * charges the score at once; the cards then turn over one after another and join the stock, and
 * the game is stored when the last one is done. A static flag closes the stock meanwhile, so a tap
 * during the recycle has no effect. A recorder put in place of the stock's score handler writes
 * the charge into the same event log, which lets the tests check its order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/PlayerMovement.h"
#include "tests/game/table/StockWasteFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tells which draw mode the recycle was charged for.
class ChargeRecorder : public RecordingScoreHandler {
 public:
  // The log is handed to the base and also kept here, so the charge lands among the other events
  // in the order they happen.
  explicit ChargeRecorder(EventLog& log) : RecordingScoreHandler(log, "Stock"), log_(log) {}
  void OnReplenishStock(DrawMode drawRule) override {
    log_.push_back("Stock:charge:" + std::to_string(static_cast<int>(drawRule)));
  }

 private:
  EventLog& log_;
};

class StockReplenishTest : public StockWasteFixture {
 protected:
  // The constructor body runs after the members are built, so the stock receives a pointer to a
  // finished recorder.
  StockReplenishTest() { GetStock().gameScoreHandler = &charges; }

  ChargeRecorder charges{events};
};

TEST_F(StockReplenishTest, TheWholeWasteGoesBackFaceDownAsAPileEndingAfterTwoThirdsOfASecond) {
  UseDrawMode(DrawMode::THREE);
  const std::vector<Card*> waste = LayWaste(24);
  LayTheRestAside();
  events.clear();

  GetStock().OnBuyCard();

  // The exact list before any frame has run: the movement is saved first, then the charge is made
  // with the mode's value, 3, and then the replenish is shown.
  EXPECT_THAT(events, ElementsAre("Stock:save-movement", "Stock:charge:3", "stock:replenish-shown"));
  const std::vector<PlayerMovement>& saved = MovementsOf(GetStock()).saved;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].playerMovementType, PlayerMovementType::REPLENISH);
  EXPECT_EQ(saved[0].carsdName, Names(waste));
  EXPECT_EQ(saved[0].oldTableSpotName, "Waste");
  EXPECT_EQ(saved[0].newTableSpotName, "Stock");
  EXPECT_FALSE(saved[0].needsFlip);

  // The top card turns first, with the recycle sound; each one after it 0.02 s later, and each joins the
  // stock as its turn ends.
  Frames(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "sound:replenish"), 1);
  // Twelve frames make up the 0.2 s turn of the first card, so one card has joined the stock and
  // 23 remain on the waste.
  Frames(11);
  EXPECT_THAT(Names(GetStock().GetAllAttachedCards()), ElementsAre(waste.back()->ToString()));
  EXPECT_EQ(GetWaste().GetAllAttachedCards().size(), 23u);
  // The last card starts turning 0.46 s after the first, and the recycle ends 0.2 s after that.
  Frames(15);
  EXPECT_TRUE(waste.front()->IsFacedUp());
  EXPECT_FALSE(Stock::StockEnable());
  Frames(1);
  EXPECT_FALSE(waste.front()->IsFacedUp());
  // Frame 39. The end at 0.66 s is 39.6 frames, so the stock is stored and opened on frame 40.
  Frames(11);
  EXPECT_EQ(std::count(events.begin(), events.end(), "stock:save"), 0);
  Frames(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "stock:save"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "sound:replenish"), 1);
  EXPECT_TRUE(Stock::StockEnable());

  EXPECT_THAT(GetWaste().GetAllAttachedCards(), IsEmpty());
  // The waste's top card went first and now lies at the bottom of the stock, so the order is
  // reversed.
  std::vector<Card*> turnedOver(waste.rbegin(), waste.rend());
  const std::vector<Card*> stock = GetStock().GetAllAttachedCards();
  EXPECT_EQ(Names(stock), Names(turnedOver));
  const glm::vec3 stockPosition = GetStock().GetTransform().Position();
  for (std::size_t i = 0; i < stock.size(); ++i) {
    SCOPED_TRACE(stock[i]->ToString());
    EXPECT_EQ(stock[i]->Order(), static_cast<int>(i));
    EXPECT_FALSE(stock[i]->IsFacedUp());
    const glm::vec3 position = stock[i]->GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, stockPosition.x);
    EXPECT_FLOAT_EQ(position.y, stockPosition.y);
    EXPECT_NEAR(position.z, -0.025f * static_cast<float>(i), 1e-5f);
  }
}

TEST_F(StockReplenishTest, ATapThatCannotRecycleIsIgnored) {
  struct Case {
    const char* name;
    int onWaste;
    bool holdTopWasteCard;
    bool stockClosed;
  } const cases[] = {{"an empty stock with an empty waste", 0, false, false},
                     {"a waste card held by the player", 3, true, false},
                     {"the stock closed by a draw still in flight", 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Card*> waste = LayWaste(c.onWaste);
    LayTheRestAside();
    // Detaching the card stands for the player holding it: the waste still has two cards, yet it
    // must not be recycled.
    if (c.holdTopWasteCard) GetWaste().DettachCard(*waste.back());
    Stock::SetStockEnable(!c.stockClosed);
    events.clear();

    GetStock().OnBuyCard();
    // A recycle of three cards would take 0.04 + 0.2 s, about 15 frames, so a wrongly started one
    // would be over and recorded by now.
    Frames(60);

    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(MovementsOf(GetStock()).saved, IsEmpty());
    EXPECT_THAT(GetStock().GetAllAttachedCards(), IsEmpty());
    // The flag is static and outlives the case, so it is opened again before the next one lays its
    // cards.
    Stock::SetStockEnable(true);
    table.deck->Clear();
  }
}

TEST_F(StockReplenishTest, TheLastDrawClosesTheStockAgainstAnImmediateRecycle) {
  UseDrawMode(DrawMode::ONE);
  LayWaste(3);
  LayStock(1);
  LayTheRestAside();
  GetStock().OnBuyCard();
  // The stock is already empty at this second tap, but the last card is still flying and keeps the
  // stock closed.
  GetStock().OnBuyCard();
  EXPECT_EQ(MovementsOf(GetStock()).saved.size(), 1u);
  Frames(12);
  GetStock().OnBuyCard();
  ASSERT_EQ(MovementsOf(GetStock()).saved.size(), 2u);
  EXPECT_EQ(MovementsOf(GetStock()).saved[1].playerMovementType, PlayerMovementType::REPLENISH);
  // The recycle takes the three cards laid out plus the one just drawn.
  EXPECT_EQ(MovementsOf(GetStock()).saved[1].carsdName.size(), 4u);
}

TEST_F(StockReplenishTest, ATapWhileTheRecycleIsStillUnderWayDrawsNothing) {
  UseDrawMode(DrawMode::ONE);
  LayWaste(24);
  LayTheRestAside();
  GetStock().OnBuyCard();
  // Half the cards have joined the stock by now, and the rest are on their way.
  Frames(24);
  ASSERT_FALSE(GetStock().GetAllAttachedCards().empty());
  // The stock has cards again, so just the closed flag prevents a draw here.
  GetStock().OnBuyCard();
  EXPECT_EQ(MovementsOf(GetStock()).saved.size(), 1u);
  // Frame 40, the end of a recycle of 24 cards; all of them must be back in spite of the tap.
  Frames(16);
  EXPECT_EQ(GetStock().GetAllAttachedCards().size(), 24u);
  EXPECT_THAT(GetWaste().GetAllAttachedCards(), IsEmpty());
}

}  // namespace
}  // namespace game::testing
