/*
 * Plays draws and recycles on the stock, undoes them, and compares the text of TableState() from
 * before the move with that after the undo. Each test lays its own stock and waste, taps through
 * OnBuyCard(), and lets the motion settle before it reads the table. The undo runs through the
 * scene's own history, and undoEnds counts how often its end is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings/Preferences.h"
#include "tests/game/rules/UndoTest.h"

namespace game::testing {
namespace {

// Cards for the stock and the waste, none of which the tests lay anywhere else.
const std::vector<std::string_view> STOCK_CARDS = {"ACE CLUBS",  "TWO CLUBS",  "THREE CLUBS",
                                                   "FOUR CLUBS", "FIVE CLUBS", "SIX CLUBS"};
const std::vector<std::string_view> WASTE_CARDS = {"ACE HEARTS", "TWO HEARTS", "THREE HEARTS", "FOUR HEARTS",
                                                   "FIVE HEARTS"};

class UndoStockTest : public UndoTest {
 protected:
  // The stock face down, the waste face up and fanned, as play leaves them.
  void LayStockAndWaste(int stockCards, int wasteCards) {
    // The index is not checked, so a test can ask for at most six stock cards and five waste
    // cards. The card laid last ends up on top.
    for (int i = 0; i < stockCards; ++i) Lay(GetStock(), {STOCK_CARDS[static_cast<std::size_t>(i)]}, 1);
    for (int i = 0; i < wasteCards; ++i) Lay(GetWaste(), {WASTE_CARDS[static_cast<std::size_t>(i)]}, 0);
    // The fan is laid out here so that a snapshot taken before a draw already shows the waste as
    // play leaves it.
    GetWaste().ReorganizeCards();
  }
};

TEST_F(UndoStockTest, UndoingADrawPutsTheCardsBackOnTheStockAndTheWasteFanAsItWas) {
  // The drawn count is the draw mode capped by what the stock holds: drawing three from a stock of
  // two gives 2.
  struct Case {
    DrawMode drawMode;
    int stockCards;
    int wasteCards;
    std::size_t drawn;
  } const cases[] = {
      {DrawMode::ONE, 5, 0, 1},   {DrawMode::ONE, 5, 2, 1},   {DrawMode::ONE, 5, 3, 1},
      {DrawMode::THREE, 5, 0, 3}, {DrawMode::THREE, 5, 1, 3}, {DrawMode::THREE, 6, 4, 3},
      {DrawMode::THREE, 2, 3, 2}, {DrawMode::THREE, 1, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("draw " + std::to_string(static_cast<int>(c.drawMode)) + " from " +
                 std::to_string(c.stockCards) + " onto " + std::to_string(c.wasteCards));
    // One table serves all rows, so cards, history and counter start afresh in each.
    table.deck->Clear();
    History().ClearPlayerMovements();
    undoEnds = 0;
    Preferences::SaveDrawMode(c.drawMode);
    LayStockAndWaste(c.stockCards, c.wasteCards);
    const std::vector<std::string> before = TableState();

    GetStock().OnBuyCard();
    SettleDown();
    // A draw makes one record however many cards it takes, which is why a single undo brings them
    // all back.
    ASSERT_EQ(History().GetAllMovements().size(), 1u);
    EXPECT_EQ(History().GetAllMovements()[0].GetCards().size(), c.drawn);

    UndoAsTheMatchControllerDoes();
    SettleDown();
    EXPECT_EQ(TableState(), before);
    EXPECT_EQ(undoEnds, 1);
  }
}

TEST_F(UndoStockTest, TheEndOfAnUndoneDrawIsToldOnceWhenTheLastCardHasLanded) {
  Preferences::SaveDrawMode(DrawMode::THREE);
  LayStockAndWaste(3, 4);
  GetStock().OnBuyCard();
  SettleDown();
  // The card pointers are copied out first, because the undo may take the record from the history.
  const std::vector<Card*> drawn = History().GetAllMovements()[0].GetCards();

  History().UndoMovement([this] { ++undoEnds; });
  // The fan has slid back by 0.2 s; the last of the three cards is still turning over.
  Frames(12);
  EXPECT_EQ(undoEnds, 0);
  int frames = 12;
  // Stepping by single frames lets the checks below see the table in the very frame the end was
  // reported, before a late card could still land. The bound of 60 stops the loop if the end never
  // comes.
  while (undoEnds == 0 && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(undoEnds, 1);
  for (const Card* card : drawn) {
    EXPECT_EQ(card->GetTableSpot(), &GetStock()) << card->ToString();
    EXPECT_EQ(card->GetTransform().Parent(), &GetStock().GetTransform()) << card->ToString();
  }
  SettleDown();
  EXPECT_EQ(undoEnds, 1);
}

TEST_F(UndoStockTest, UndoingARecycleBringsEveryStockCardBackToTheWasteFaceUp) {
  // With the stock empty, the tap recycles the waste instead of drawing.
  LayStockAndWaste(0, 5);
  PutAwayTheOtherCards();
  const std::vector<std::string> before = TableState();
  GetStock().OnBuyCard();
  SettleDown();
  ASSERT_EQ(GetStock().GetAllAttachedCards().size(), 5u);
  ASSERT_EQ(History().GetAllMovements()[0].playerMovementType, PlayerMovementType::REPLENISH);

  UndoAsTheMatchControllerDoes();
  SettleDown();
  EXPECT_EQ(TableState(), before);
  EXPECT_EQ(undoEnds, 1);
}

TEST_F(UndoStockTest, DrawsAndARecycleAreUndoneOneAfterTheOtherBackToTheStart) {
  Preferences::SaveDrawMode(DrawMode::THREE);
  LayStockAndWaste(4, 1);
  PutAwayTheOtherCards();
  const std::vector<std::string> start = TableState();
  std::vector<std::vector<std::string>> states;
  // From four stock cards and one waste card, the taps draw three, draw the last one, and then
  // recycle all five.
  for (int tap = 0; tap < 3; ++tap) {
    GetStock().OnBuyCard();
    SettleDown();
    states.push_back(TableState());
  }
  ASSERT_EQ(History().GetAllMovements().back().playerMovementType, PlayerMovementType::REPLENISH);

  // The state after the recycle is the present one. The two left are reached by undoing the
  // recycle and then the second draw; the undo after the loop takes back the first draw.
  states.pop_back();
  while (!states.empty()) {
    UndoAsTheMatchControllerDoes();
    SettleDown();
    EXPECT_EQ(TableState(), states.back());
    states.pop_back();
  }
  UndoAsTheMatchControllerDoes();
  SettleDown();
  EXPECT_EQ(TableState(), start);
  EXPECT_EQ(History().GetLastMovementToUndo(), nullptr);
}

}  // namespace
}  // namespace game::testing
