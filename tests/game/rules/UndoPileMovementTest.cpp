/*
 * Plays moves on the table, undoes them and checks that cards, history and end callback come out
 * right. A test typically notes TableState, sends a card with Drop, undoes the move, lets the
 * table settle and compares. undoEnds counts the callbacks, so one that is missing or told twice
 * fails. The undo done the match controller's way leaves an undo record behind, while UndoMovement
 * called directly leaves none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenEngine.h"
#include "game/scoring/GameScoreHandler.h"
#include "tests/game/rules/UndoTest.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

using UndoPileMovementTest = UndoTest;

TEST_F(UndoPileMovementTest, AMoveThatUncoveredACardTurnsItDownFirstThenBringsTheGroupBackOnTop) {
  Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS", "EIGHT CLUBS", "SEVEN HEARTS"}, 1);
  Lay(PileAt(4), {"TEN CLUBS"}, 0);
  const std::vector<std::string> before = TableState();

  Drop("NINE HEARTS", PileAt(2), PileAt(4));
  Card& uncovered = CardNamed("TWO SPADES");
  ASSERT_TRUE(uncovered.IsFacedUp());
  ASSERT_EQ(History().GetAllMovements().size(), 1u);
  // A reference into the history, read only before the undo removes the record it refers to.
  const PlayerMovement& recorded = History().GetAllMovements()[0];
  EXPECT_TRUE(recorded.needsFlip);
  // Cards are recorded from the bottom of the group up.
  EXPECT_THAT(recorded.carsdName, ElementsAre("NINE HEARTS", "EIGHT CLUBS", "SEVEN HEARTS"));
  const int scoreAfterMove = table.gameScoreHandler->GetCurrentScore();

  UndoAsTheMatchControllerDoes();
  // The turn takes 0.2 s; until it ends the group waits where it is.
  Frames(11);
  EXPECT_FALSE(engine::Tweens().IsTweening(&CardNamed("NINE HEARTS").GetTransform()));
  EXPECT_EQ(CardNamed("NINE HEARTS").GetTableSpot(), &PileAt(4));
  // The twelfth frame completes the 0.2 s: the turn ends and the group sets off within the same
  // frame. Its own way back takes another twelve, and only then is the end told.
  Frames(1);
  EXPECT_FALSE(uncovered.IsFacedUp());
  EXPECT_TRUE(engine::Tweens().IsTweening(&CardNamed("NINE HEARTS").GetTransform()));
  EXPECT_EQ(undoEnds, 0);
  Frames(12);
  EXPECT_EQ(undoEnds, 1);
  EXPECT_EQ(TableState(), before);
  // Undo gives no points back; its cost is the match controller's to charge.
  EXPECT_EQ(table.gameScoreHandler->GetCurrentScore(), scoreAfterMove);

  // Further time would bring out a second callback or a card that moves on after the end.
  SettleDown();
  EXPECT_EQ(undoEnds, 1);
  EXPECT_EQ(TableState(), before);
}

TEST_F(UndoPileMovementTest, EveryPileMovementPutsTheTableBackAsItWas) {
  struct Case {
    const char* name;
    // Laying is put off to the case's own turn, because the loop clears the deck first.
    std::function<void()> lay;
    const char* card;
    // Functions, so that spots are fetched when needed; the lambdas spell out the reference
    // return, since a deduced one would copy the spot.
    std::function<TableSpot&()> from;
    std::function<TableSpot&()> to;
    PlayerMovementType type;
  } const cases[] = {
      {"a group onto a pile, the card below already face up",
       [this] {
         // The four below the king is already face up, so this undo has no card to turn down.
         // Pile7 is empty and takes the king.
         Lay(PileAt(0), {"FOUR CLUBS", "KING HEARTS", "QUEEN CLUBS", "JACK HEARTS"}, 0);
       },
       "KING HEARTS", [this]() -> TableSpot& { return PileAt(0); },
       [this]() -> TableSpot& { return PileAt(6); }, PlayerMovementType::DRAG_AND_DROP},
      {"a tap from a pile to a foundation",
       [this] {
         Lay(PileAt(1), {"NINE DIAMONDS", "ACE CLUBS"}, 1);
       },
       "ACE CLUBS", [this]() -> TableSpot& { return PileAt(1); },
       [this]() -> TableSpot& { return FoundationAt(2); }, PlayerMovementType::SINGLE_TAP},
      {"a card taken back from a foundation",
       [this] {
         Lay(FoundationAt(0), {"ACE HEARTS", "TWO HEARTS"}, 0);
         Lay(PileAt(3), {"SIX CLUBS", "THREE SPADES"}, 1);
       },
       "TWO HEARTS", [this]() -> TableSpot& { return FoundationAt(0); },
       [this]() -> TableSpot& { return PileAt(3); }, PlayerMovementType::DRAG_AND_DROP},
      {"the top of a fanned waste of four onto a pile",
       [this] {
         Lay(GetWaste(), {"TWO CLUBS", "FIVE DIAMONDS", "JACK SPADES", "EIGHT HEARTS"}, 0);
         // The waste takes up its own arrangement before the snapshot, so the undo is held to that
         // layout and not to the one left by laying cards singly.
         GetWaste().ReorganizeCards();
         Lay(PileAt(5), {"NINE SPADES"}, 0);
       },
       "EIGHT HEARTS", [this]() -> TableSpot& { return GetWaste(); },
       [this]() -> TableSpot& { return PileAt(5); }, PlayerMovementType::DRAG_AND_DROP},
      {"the top of a waste of two to a foundation",
       [this] {
         Lay(GetWaste(), {"TEN HEARTS", "ACE DIAMONDS"}, 0);
         GetWaste().ReorganizeCards();
       },
       "ACE DIAMONDS", [this]() -> TableSpot& { return GetWaste(); },
       [this]() -> TableSpot& { return FoundationAt(3); }, PlayerMovementType::SINGLE_TAP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The one-record check and the callback count below depend on nothing being left from the case
    // before.
    table.deck->Clear();
    History().ClearPlayerMovements();
    undoEnds = 0;
    c.lay();
    const std::vector<std::string> before = TableState();

    Drop(c.card, c.from(), c.to(), c.type);
    ASSERT_EQ(History().GetAllMovements().size(), 1u);
    EXPECT_EQ(History().GetAllMovements()[0].playerMovementType, c.type);
    // Guards the final comparison, which a move that did nothing would pass as well.
    EXPECT_NE(TableState(), before);

    UndoAsTheMatchControllerDoes();
    SettleDown();
    EXPECT_EQ(TableState(), before);
    EXPECT_EQ(undoEnds, 1);
    EXPECT_EQ(History().GetLastMovementToUndo(), nullptr);
  }
}

TEST_F(UndoPileMovementTest, SuccessiveUndosWalkBackPastTheirOwnRecordsAndTips) {
  Lay(PileAt(0), {"THREE CLUBS", "KING SPADES"}, 1);
  Lay(PileAt(1), {"FOUR DIAMONDS", "QUEEN HEARTS"}, 1);
  Lay(PileAt(2), {"FIVE SPADES", "JACK CLUBS"}, 1);
  const std::vector<std::string> start = TableState();

  Drop("QUEEN HEARTS", PileAt(1), PileAt(0));
  const std::vector<std::string> afterFirst = TableState();
  History().SaveMovement(PlayerMovement::OfKind(PlayerMovementType::TIP));
  Drop("JACK CLUBS", PileAt(2), PileAt(0));
  History().SaveMovement(PlayerMovement::OfKind(PlayerMovementType::TIP));

  // The history is now queen, tip, jack, tip. This undo takes out the jack's move and leaves an
  // undo record; the next passes that record and both tips to reach the queen's move.
  UndoAsTheMatchControllerDoes();
  SettleDown();
  EXPECT_EQ(TableState(), afterFirst);
  UndoAsTheMatchControllerDoes();
  SettleDown();
  EXPECT_EQ(TableState(), start);
  EXPECT_EQ(History().GetLastMovementToUndo(), nullptr);
  EXPECT_EQ(History().GetAllMovements(PlayerMovementType::UNDO).size(), 2u);
  EXPECT_EQ(History().GetAllMovements(PlayerMovementType::TIP).size(), 2u);
  EXPECT_EQ(undoEnds, 2);
}

TEST_F(UndoPileMovementTest, AnAutoCompleteMovementIsOnlyForgottenAndTheEndIsToldAtOnce) {
  Lay(PileAt(4), {"ACE SPADES"}, 0);
  // Auto-complete sends cards without detaching them first.
  FoundationAt(0).SendCardToMe(CardNamed("ACE SPADES"), PlayerMovementType::AUTO_COMPLETE, &PileAt(4), 0.0f,
                               nullptr);
  SettleDown();
  ASSERT_EQ(History().GetAllMovements().size(), 1u);
  const std::vector<std::string> before = TableState();

  // Called directly, without the controller's undo record, so the history ends up empty. The count
  // is checked before a frame runs: with no card to bring back, the callback comes within the
  // call.
  History().UndoMovement([this] { ++undoEnds; });
  EXPECT_EQ(undoEnds, 1);
  EXPECT_TRUE(History().GetAllMovements().empty());
  SettleDown();
  EXPECT_EQ(TableState(), before);
  EXPECT_EQ(undoEnds, 1);
}

}  // namespace
}  // namespace game::testing
