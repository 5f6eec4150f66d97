/*
 * Follows a card from the moment it is sent to a spot until the last save, and checks the order of
 * events on the way. The fixture records sounds, spot callbacks and handler calls as strings in
 * one list, so a single comparison covers both what happened and in which order. A flight takes 12
 * frames and the turn of an uncovered card another 12, which is why the tests stop one frame short
 * and then step once more. Spot names count from one, so PileAt(4) is Pile5.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/PlayerMovement.h"
#include "game/table/Card.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A card moved from Pile3 to Pile5 as the player drops it: detached first, then sent.
class MoveChainTest : public TableFixture {
 protected:
  // Recording starts before any card is laid, so tests that compare the list clear it, or let Drop
  // do so, before the move.
  MoveChainTest() {
    RecordEverything();
    Lay(PileAt(4), {"TEN CLUBS"}, 0);
  }

  void Drop(Card& card, TableSpot& from, TableSpot& to,
            PlayerMovementType type = PlayerMovementType::DRAG_AND_DROP) {
    // The list is cleared between the two steps, so it holds only what the send causes and nothing
    // from laying or detaching.
    from.DettachCard(card);
    events.clear();
    to.SendCardToMe(card, type, &from, 0.0f, [this] { events.push_back("caller"); });
  }

  // Notes, with each save, whether the card the move uncovered already shows its face.
  void WatchUncoveredCard(const Card& uncovered) {
    // Takes the place of the plain "Pile5:save" entry. The card is held by reference and is read
    // at the time of each save, which shows on which side of the flip the save fell.
    PileAt(4).SetSendCardAnimationEndAction([this, &uncovered] {
      events.push_back(std::string("Pile5:save, uncovered card ") + (uncovered.IsFacedUp() ? "up" : "down"));
    });
  }
};

TEST_F(MoveChainTest, AMoveThatUncoversACardRunsTheWholeChainAndSavesAroundTheFlip) {
  Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS"}, 1);
  Card& uncovered = CardNamed("TWO SPADES");
  WatchUncoveredCard(uncovered);
  Drop(CardNamed("NINE HEARTS"), PileAt(2), PileAt(4));

  Frames(11);
  EXPECT_THAT(events, ElementsAre("sound:moving-card"));
  Frames(1);
  // Everything up to the first save happens in the landing frame. The flip has begun by then, but
  // the card still shows its back, so a second save has to follow once it is face up.
  EXPECT_THAT(events, ElementsAre("sound:moving-card", "Pile5:attached", "Pile5:movement-done", "caller",
                                  "Pile3:save-movement", "Pile5:move-counted", "sound:flipping-card",
                                  "Pile3:score:OnPileCardReveal", "Pile5:save, uncovered card down"));
  events.clear();
  Frames(11);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(uncovered.IsFacedUp());
  Frames(1);
  EXPECT_THAT(events, ElementsAre("Pile5:save, uncovered card up"));
  EXPECT_TRUE(uncovered.IsFacedUp());

  const std::vector<PlayerMovement>& saved = MovementsOf(PileAt(2)).saved;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].needsFlip);
}

TEST_F(MoveChainTest, WithoutAFollowUpBothSavesComeAtOnce) {
  struct Case {
    // Number of face-down cards at the bottom of Pile3; -1 means that nothing lies under the moved
    // card.
    const char* name;
    int faceDown;
  } const cases[] = {{"the last card leaves the pile", -1}, {"the new top card already shows its face", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Each pass lays the same cards again, so the table is emptied first. The saved movements are
    // cleared separately below, since each pass expects exactly one.
    table.deck->Clear();
    Lay(PileAt(4), {"TEN CLUBS"}, 0);
    if (c.faceDown >= 0) {
      Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS"}, c.faceDown);
    } else {
      Lay(PileAt(2), {"NINE HEARTS"}, 0);
    }
    MovementsOf(PileAt(2)).saved.clear();
    Drop(CardNamed("NINE HEARTS"), PileAt(2), PileAt(4));
    Frames(12);
    // With no card to turn, the save after landing and the save after the follow-up fall into the
    // same frame.
    EXPECT_THAT(events, ElementsAre("sound:moving-card", "Pile5:attached", "Pile5:movement-done", "caller",
                                    "Pile3:save-movement", "Pile5:move-counted", "Pile5:save", "Pile5:save"));
    ASSERT_EQ(MovementsOf(PileAt(2)).saved.size(), 1u);
    EXPECT_FALSE(MovementsOf(PileAt(2)).saved[0].needsFlip);
    events.clear();
    // Longer than a flip would take, so a late save or turn would be caught.
    Frames(30);
    EXPECT_THAT(events, IsEmpty());
  }
}

TEST_F(MoveChainTest, SendsThatAreNoMovementOnlyLandAndSave) {
  struct Case {
    const char* name;
    PlayerMovementType type;
    bool fromItself;
  } const cases[] = {{"back to its own spot", PlayerMovementType::NONE, false},
                     {"dropped on the spot it came from", PlayerMovementType::DRAG_AND_DROP, true},
                     {"carried back by an undo", PlayerMovementType::UNDO, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.deck->Clear();
    Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS"}, 1);
    Card& card = CardNamed("NINE HEARTS");
    PileAt(2).DettachCard(card);
    events.clear();
    // The undo names Pile5 as the origin although the card was lifted from Pile3; the plain return
    // names no origin at all.
    TableSpot* from = c.fromItself ? &PileAt(2) : &PileAt(4);
    if (c.type == PlayerMovementType::NONE) from = nullptr;
    PileAt(2).SendCardToMe(card, c.type, from, 0.0f, [this] { events.push_back("caller"); });
    Frames(12);
    // Nothing is recorded, counted or scored, and there is one save instead of two. The two of
    // spades stays face down because the nine covers it again.
    EXPECT_THAT(events, ElementsAre("sound:moving-card", "Pile3:attached", "Pile3:movement-done", "caller",
                                    "Pile3:save"));
    EXPECT_EQ(card.GetTableSpot(), &PileAt(2));
    EXPECT_EQ(card.Order(), 1);
    EXPECT_FALSE(CardNamed("TWO SPADES").IsFacedUp());
  }
}

TEST_F(MoveChainTest, ACardPutBackAfterARefusedDropLandsInItsOldSlot) {
  Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS"}, 1);
  Card& card = CardNamed("NINE HEARTS");
  const glm::vec3 slot = card.GetTransform().Position();
  PileAt(2).DettachCard(card);
  // An arbitrary place away from the pile, so that the exact comparison with the old slot proves
  // the card flew back.
  card.GetTransform().SetPosition({3.0f, -6.0f, -1.3f});
  events.clear();
  card.GoBackToItsTableSpot();
  Frames(12);
  EXPECT_EQ(card.GetTransform().Position(), slot);
  EXPECT_EQ(card.GetTableSpot(), &PileAt(2));
  EXPECT_THAT(events,
              ElementsAre("sound:moving-card", "Pile3:attached", "Pile3:movement-done", "Pile3:save"));
}

TEST_F(MoveChainTest, AGroupArrivesAsOneAndIsRecordedBottomFirst) {
  Lay(PileAt(2), {"ACE DIAMONDS", "NINE HEARTS", "EIGHT CLUBS", "SEVEN HEARTS"}, 1);
  Card& nine = CardNamed("NINE HEARTS");
  // The cards above the nine are joined to it first, so detaching and sending the nine carries all
  // three.
  PileAt(2).GroupCardsIntoNode(nine);
  Drop(nine, PileAt(2), PileAt(4));
  Frames(12);

  const std::vector<Card*> landed = PileAt(4).GetAllAttachedCards();
  ASSERT_EQ(landed.size(), 4u);
  const char* expected[] = {"TEN CLUBS", "NINE HEARTS", "EIGHT CLUBS", "SEVEN HEARTS"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(landed[i]->ToString(), expected[i]);
    EXPECT_EQ(landed[i]->Order(), i);
    // After landing each card hangs directly under the pile; the link to the nine that carried the
    // group is gone.
    EXPECT_EQ(landed[i]->GetTransform().Parent(), &PileAt(4).GetTransform()) << expected[i];
    // Each card lies 0.025 nearer than the one below it, so the seven, at order 3, is at -0.075.
    // Down the table the face-up cards are one unit apart.
    EXPECT_FLOAT_EQ(landed[i]->GetTransform().Position().z, -0.025f * static_cast<float>(i));
  }
  const float pileY = PileAt(4).GetTransform().Position().y;
  EXPECT_FLOAT_EQ(nine.GetTransform().Position().y, pileY - 1.0f);
  EXPECT_FLOAT_EQ(CardNamed("EIGHT CLUBS").GetTransform().Position().y, pileY - 2.0f);
  EXPECT_FLOAT_EQ(CardNamed("SEVEN HEARTS").GetTransform().Position().y, pileY - 3.0f);

  const std::vector<PlayerMovement>& saved = MovementsOf(PileAt(2)).saved;
  ASSERT_EQ(saved.size(), 1u);
  const PlayerMovement& movement = saved[0];
  // The nine comes first, being the lowest card of the group. The ace of diamonds under it was
  // face down, hence needsFlip.
  EXPECT_THAT(movement.GetCards(), ElementsAre(&nine, &CardNamed("EIGHT CLUBS"), &CardNamed("SEVEN HEARTS")));
  EXPECT_THAT(movement.carsdName, ElementsAre("NINE HEARTS", "EIGHT CLUBS", "SEVEN HEARTS"));
  EXPECT_EQ(movement.GetOldTableSpot(), &PileAt(2));
  EXPECT_EQ(movement.GetNewTableSpot(), &PileAt(4));
  EXPECT_EQ(movement.oldTableSpotName, "Pile3");
  EXPECT_EQ(movement.newTableSpotName, "Pile5");
  EXPECT_EQ(movement.playerMovementType, PlayerMovementType::DRAG_AND_DROP);
  EXPECT_TRUE(movement.needsFlip);
}

TEST_F(MoveChainTest, TheMagicWandRecordsItsCardWithItsOldPlace) {
  Lay(PileAt(2), {"ACE DIAMONDS", "ACE CLUBS", "NINE HEARTS"}, 2);
  Card& ace = CardNamed("ACE CLUBS");
  // The wand takes a card from under another one: the ace is turned up in place and sent without
  // being detached by the test.
  ace.FlipUp();
  FoundationAt(1).SendCardToMe(ace, PlayerMovementType::MAGIC_WAND, &PileAt(2), 0.0f, nullptr);
  Frames(12);
  const std::vector<PlayerMovement>& saved = MovementsOf(PileAt(2)).saved;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_THAT(saved[0].GetCards(), ElementsAre(&ace));
  EXPECT_EQ(saved[0].playerMovementType, PlayerMovementType::MAGIC_WAND);
  // The ace lay second from the bottom, at order 1, and an undo needs that slot. No flip is due,
  // because the nine of hearts still covers the pile.
  EXPECT_EQ(saved[0].oldCardOrder, 1);
  EXPECT_FALSE(saved[0].needsFlip);
  EXPECT_EQ(saved[0].newTableSpotName, "Foundation2");
  EXPECT_EQ(ace.GetTableSpot(), &FoundationAt(1));
}

TEST_F(MoveChainTest, ADelayedSendStartsItsFlightAndSoundOnlyAfterTheDelay) {
  Lay(PileAt(2), {"NINE HEARTS"}, 0);
  Card& card = CardNamed("NINE HEARTS");
  const glm::vec3 start = card.GetTransform().Position();
  events.clear();
  PileAt(4).SendCardToMe(card, PlayerMovementType::SINGLE_TAP, &PileAt(2), 0.3f, nullptr);
  // 0.3 seconds are 18 frames: 17 pass without a sound or movement, the 18th starts the flight,
  // and the card lands 12 frames later, on the 30th.
  Frames(17);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(card.GetTransform().Position(), start);
  Frames(1);
  EXPECT_THAT(events, ElementsAre("sound:moving-card"));
  Frames(11);
  // The card belongs to its old spot until the frame in which it lands.
  EXPECT_EQ(card.GetTableSpot(), &PileAt(2));
  Frames(1);
  EXPECT_EQ(card.GetTableSpot(), &PileAt(4));
  EXPECT_EQ(MovementsOf(PileAt(2)).saved.at(0).playerMovementType, PlayerMovementType::SINGLE_TAP);
}

TEST_F(MoveChainTest, WithoutHandlersOrSoundAMoveStillCompletes) {
  // Both handlers are optional for a spot, and so is the sound sink, so each is removed to show
  // that the chain runs through without them.
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    spot->gameScoreHandler = nullptr;
    spot->playerMovementHandler = nullptr;
  }
  SFXRepository::InstallSink(nullptr);
  Lay(PileAt(2), {"TWO SPADES", "NINE HEARTS"}, 1);
  Drop(CardNamed("NINE HEARTS"), PileAt(2), PileAt(4));
  // 12 frames of flight and 12 for the flip, which must still happen with no score handler to
  // tell.
  Frames(24);
  EXPECT_EQ(CardNamed("NINE HEARTS").GetTableSpot(), &PileAt(4));
  EXPECT_TRUE(CardNamed("TWO SPADES").IsFacedUp());
  // Only the sounds, the recorded movement and the reveal score drop out; both saves and the
  // caller's action remain in their order.
  EXPECT_THAT(events, ElementsAre("Pile5:attached", "Pile5:movement-done", "caller", "Pile5:move-counted",
                                  "Pile5:save", "Pile5:save"));
}

}  // namespace
}  // namespace game::testing
