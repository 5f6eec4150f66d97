/*
 * Plays tips, the magic wand and undo through the match controller on small, hand-laid positions.
 * Each test checks what an aid leaves behind: the score, the recorded movements, the popups, the
 * controls on screen and, for tips and the wand, the stored match. The aids finish over simulated
 * time, so a test starts one, lets seconds pass and then looks at the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/table/Foundation.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

constexpr int START_SCORE = 100;
constexpr int TIP_COST = 2;

class GameHandlerAidsTest : public GameHandlerFixture {
 protected:
  // The deal has to finish before the table is cleared for the test's own cards. The score is set
  // last, so that costs are measured from a known value.
  void SetUp() override {
    RunUntilReady();
    ClearTable();
    table.gameScoreHandler->SetCurrentScore(START_SCORE);
  }

  int Count(PlayerMovementType type) const {
    return static_cast<int>(table.playerMovementHandler->GetAllMovements(type).size());
  }

 public:
  // The tables of cases lay their positions through these.
  void LayOn(TableSpot& spot, std::initializer_list<std::string_view> cards, int faceDown) {
    Lay(spot, cards, faceDown);
  }
  Pile& Pile1() const { return PileAt(0); }
  using GameHandlerFixture::PutTheRestOnTheStock;
};

struct TipCase {
  const char* name;
  // Takes the running test as an argument because the cases are built before any fixture, and so
  // any table, exists.
  std::function<void(GameHandlerAidsTest&)> layTable;
  bool charged;
  const char* popup;
};

class TipTest : public GameHandlerAidsTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipTest, ChargesRecordsAndStoresOnlyATipThatShowsSomething) {
  GetParam().layTable(*this);
  bool completed = false;
  handler->UseTip([&completed] { completed = true; });
  Seconds(5.0);
  // The callback has to run even when there is no tip to show.
  EXPECT_TRUE(completed) << "input would stay closed";

  // A charged tip leaves 100 - 2 = 98, and the stored score must match it.
  const int expectedScore = GetParam().charged ? START_SCORE - TIP_COST : START_SCORE;
  EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(), expectedScore);
  EXPECT_EQ(Count(PlayerMovementType::TIP), GetParam().charged ? 1 : 0);
  EXPECT_EQ(StoredMovementCount(), GetParam().charged ? 1 : 0);
  if (GetParam().charged) {
    ASSERT_TRUE(StoredGame().has_value());
    EXPECT_EQ(StoredGame()->Score, expectedScore) << "a resumed match would have had the tip for free";
  }
  // A null popup in the case means that no popup at all may appear.
  EXPECT_EQ(screens.popups, GetParam().popup == nullptr ? std::vector<std::string>{}
                                                        : std::vector<std::string>{GetParam().popup});
}

// The ace can go to a foundation. The lone five cannot, so with a filled stock the tip is to draw,
// and with nothing on the stock no tip is left: no charge, no record, only the popup.
INSTANTIATE_TEST_SUITE_P(
    Tips, TipTest,
    ::testing::Values(TipCase{"CardToFoundation",
                              [](GameHandlerAidsTest& t) {
                                t.LayOn(t.Pile1(), {"ACE SPADES"}, 0);
                                t.PutTheRestOnTheStock();
                              },
                              true, nullptr},
                      TipCase{"DrawFromStock",
                              [](GameHandlerAidsTest& t) {
                                t.LayOn(t.Pile1(), {"FIVE SPADES"}, 0);
                                t.PutTheRestOnTheStock();
                              },
                              true, nullptr},
                      TipCase{"NothingToShow",
                              [](GameHandlerAidsTest& t) { t.LayOn(t.Pile1(), {"FIVE SPADES"}, 0); }, false,
                              "no-more-tips"}),
    [](const ::testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

TEST_F(GameHandlerAidsTest, ThreeWandUsesUseTheWandUpAndUndoingOneGivesItBack) {
  const char* suits[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
  const char* kings[] = {"KING HEARTS", "KING CLUBS", "KING DIAMONDS", "KING SPADES"};
  // Each ace lies face down under a king of another suit. The joined strings are temporaries that
  // live until the call ends, long enough for the views passed to Lay.
  for (int i = 0; i < 4; ++i) Lay(PileAt(i), {std::string("ACE ") + suits[i], kings[i]}, 1);
  PutTheRestOnTheStock();

  for (int use = 1; use <= 3; ++use) {
    ASSERT_TRUE(handler->IsMagicWandAvailable()) << "use " << use;
    bool ended = false;
    handler->UseMagicWand([&ended] { ended = true; });
    // Read before any time passes: the counter drops to 2, 1 and 0 at the press, not when the card
    // lands.
    EXPECT_EQ(screens.magicWandRemaining, std::to_string(3 - use)) << "shown as the wand is pressed";
    Seconds(8.0);
    ASSERT_TRUE(ended) << "use " << use;
    EXPECT_EQ(Count(PlayerMovementType::MAGIC_WAND), use);
  }
  EXPECT_FALSE(handler->IsMagicWandAvailable());
  EXPECT_FALSE(screens.magicWandEnabled);
  // 100 - 750 = -650, so the wand's cost can push the score below zero.
  EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(), START_SCORE - 3 * 250) << "three wand costs";

  bool ended = false;
  handler->UseMagicWand([&ended] { ended = true; });
  // With no uses left the callback runs at once, within the call, and nothing is recorded.
  EXPECT_TRUE(ended);
  EXPECT_EQ(Count(PlayerMovementType::MAGIC_WAND), 3) << "no fourth use";

  // The undo takes one of the three wand records out of the history and adds its own, so the
  // counter returns to 3 - 2 = 1 before the card has moved back.
  handler->UseUndo();
  EXPECT_EQ(screens.magicWandRemaining, "1");
  EXPECT_TRUE(screens.magicWandEnabled);
  EXPECT_TRUE(handler->IsMagicWandAvailable());
  Seconds(3.0);
  EXPECT_EQ(Count(PlayerMovementType::UNDO), 1);
  // Three uses put three cards on the foundations and the undo took one off.
  EXPECT_EQ(FoundationAt(0).GetAllAttachedCards().size() + FoundationAt(1).GetAllAttachedCards().size() +
                FoundationAt(2).GetAllAttachedCards().size() + FoundationAt(3).GetAllAttachedCards().size(),
            2u);

  // The count lives in the stored history, so it survives leaving and resuming the match.
  handler->AbandonGame();
  ASSERT_TRUE(StoredGame().has_value());
  handler->StartSavedGame(*StoredGame());
  EXPECT_TRUE(handler->IsMagicWandAvailable());
  EXPECT_EQ(screens.magicWandRemaining, "1");
  EXPECT_EQ(Count(PlayerMovementType::MAGIC_WAND), 2);
}

TEST_F(GameHandlerAidsTest, UndoWithOnlyTipsAndUndosBehindItCostsNothing) {
  // Neither an empty history nor one holding just a tip and an undo offers a move to take back.
  for (const std::vector<PlayerMovementType>& history :
       {std::vector<PlayerMovementType>{}, {PlayerMovementType::TIP, PlayerMovementType::UNDO}}) {
    table.playerMovementHandler->ClearPlayerMovements();
    for (PlayerMovementType type : history)
      table.playerMovementHandler->SaveMovement(PlayerMovement::OfKind(type));
    // Popups accumulate, so without this the second round would find two entries.
    screens.popups.clear();
    handler->UseUndo();
    EXPECT_EQ(screens.popups, std::vector<std::string>{"nothing-to-undo"});
    EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(), START_SCORE);
    // The refused undo adds no record of its own and leaves the input open.
    EXPECT_EQ(table.playerMovementHandler->GetAllMovements().size(), history.size());
    EXPECT_TRUE(screens.uiInput);
  }
}

}  // namespace
}  // namespace game::testing
