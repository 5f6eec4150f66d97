/*
 * Checks how a pile spaces, turns, groups and reveals its cards. The tests lay named cards through
 * the shared fixture, act on a pile, and step frames until flights and flips are over before they
 * read orders, parents and positions. The expected offsets share one rule: a card hangs 1.0 below
 * a face-up card and 0.3 below a face-down one, and z drops by 0.025 for each place in the order.
 * Pile indexes start at zero, so PileAt(1) logs its events as Pile2.
 */
#include <gtest/gtest.h>

#include "game/settings/CardData.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using PileTest = TableFixture;

TEST_F(PileTest, TheNextCardHangsBelowTheColumn) {
  Pile& pile = PileAt(3);
  const glm::vec3 origin = pile.GetTransform().Position();
  // The last argument is how many cards, from the bottom, lie face down: three here, with the nine
  // face up. The next place is therefore 3 * 0.3 + 1 * 1.0 = 1.9 below the origin and 4 * 0.025 =
  // 0.1 down in z.
  Lay(pile, {"TWO SPADES", "THREE SPADES", "FOUR SPADES", "NINE HEARTS"}, 3);
  const glm::vec3 next = pile.GetAttachingCardPosition();
  EXPECT_FLOAT_EQ(next.x, origin.x);
  EXPECT_FLOAT_EQ(next.y, origin.y - 1.9f);
  EXPECT_FLOAT_EQ(next.z, origin.z - 0.1f);

  Card& eight = CardNamed("EIGHT CLUBS");
  eight.FlipUp();
  pile.SendCardToMe(eight, PlayerMovementType::NONE, nullptr, 0.0f, nullptr);
  // Twelve frames at 60 per second cover the 0.2 s flight; read any sooner, the card would still
  // be on its way.
  Frames(12);
  EXPECT_EQ(eight.GetTransform().Position(), next);
  EXPECT_EQ(eight.Order(), 4);
}

TEST_F(PileTest, LaysCardsOutByTheFacesBelowThem) {
  Pile& pile = PileAt(0);
  const glm::vec3 origin = pile.GetTransform().Position();
  // The arguments are order, face-up count and face-down count. Two face-up cards give 2.0 and
  // three face-down ones 0.9, while z follows from the order alone: 5 * 0.025 = 0.125.
  EXPECT_EQ(pile.GetCardPosition(5, 2, 3), glm::vec3(origin.x, origin.y - 2.0f - 0.9f, origin.z - 0.125f));
  EXPECT_EQ(pile.GetAttachingCardPosition(), origin);
}

TEST_F(PileTest, RestoredCardsLieWhereTheyLayBeforeTheAppClosed) {
  // As a saved game is restored: each card attached without reordering, turned up when stored so, placed,
  // then given its stored order.
  Pile& pile = PileAt(6);
  const glm::vec3 origin = pile.GetTransform().Position();
  const CardData stored[] = {{"TWO SPADES", 0, false},
                             {"THREE SPADES", 1, false},
                             {"NINE HEARTS", 2, true},
                             {"EIGHT CLUBS", 3, true}};
  // The card underneath sets the step: 0.3 under each of the two face-down spades, then a full 1.0
  // under the face-up nine, which puts the eight at 0.6 + 1.0 = 1.6.
  const float expectedY[] = {origin.y, origin.y - 0.3f, origin.y - 0.6f, origin.y - 1.6f};
  for (int i = 0; i < 4; ++i) {
    Card& card = CardNamed(stored[i].name);
    pile.AttachCard(card, false);
    if (stored[i].isFacedUp) card.FlipUp();
    card.GetTransform().SetPosition(pile.GetNextAttachmentPosition(card, stored[i], 4));
    card.SetOrder(stored[i].order);
  }
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 position = CardNamed(stored[i].name).GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, origin.x) << stored[i].name;
    EXPECT_NEAR(position.y, expectedY[i], 1e-5) << stored[i].name;
    // The origin's z is left out here, so the check relies on the pile standing at z 0.
    EXPECT_FLOAT_EQ(position.z, -0.025f * static_cast<float>(i)) << stored[i].name;
  }
}

TEST_F(PileTest, NeedsAFlipOnlyWhenItsTopCardLiesFaceDown) {
  Pile& pile = PileAt(2);
  // An empty pile has no top card to turn and must answer false.
  EXPECT_FALSE(pile.needsFlipTopCard());
  Lay(pile, {"TWO SPADES"}, 1);
  EXPECT_TRUE(pile.needsFlipTopCard());
  Lay(pile, {"NINE HEARTS"}, 0);
  EXPECT_FALSE(pile.needsFlipTopCard());
}

TEST_F(PileTest, GroupingHangsOnlyTheCardsAboveTheGrabbedOne) {
  Pile& pile = PileAt(5);
  Lay(pile, {"TWO SPADES", "KING HEARTS", "QUEEN SPADES", "JACK HEARTS"}, 1);
  Card& queen = CardNamed("QUEEN SPADES");
  // Taken before grouping, because the jack changes parent and must keep its world position while
  // doing so.
  const glm::vec3 jackBefore = CardNamed("JACK HEARTS").GetTransform().Position();
  pile.GroupCardsIntoNode(queen);
  EXPECT_EQ(CardNamed("JACK HEARTS").GetTransform().Parent(), &queen.GetTransform());
  EXPECT_EQ(CardNamed("JACK HEARTS").GetTransform().Position(), jackBefore);
  EXPECT_EQ(CardNamed("KING HEARTS").GetTransform().Parent(), &pile.GetTransform());
  EXPECT_EQ(queen.GetTransform().Parent(), &pile.GetTransform());

  // A refused drop brings the group home as it was.
  pile.DettachCard(queen);
  // Just the queen is detached and sent home; the jack travels as her child and has to end up
  // under the pile again, with its old order.
  queen.GoBackToItsTableSpot();
  Frames(12);
  const std::vector<Card*> cards = pile.GetAllAttachedCards();
  ASSERT_EQ(cards.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cards[i]->Order(), i);
    EXPECT_EQ(cards[i]->GetTransform().Parent(), &pile.GetTransform());
  }
  EXPECT_EQ(cards[3], &CardNamed("JACK HEARTS"));
  EXPECT_EQ(CardNamed("JACK HEARTS").GetTransform().Position().y, jackBefore.y);
}

TEST_F(PileTest, RevealsTheUncoveredCardOnlyWhenThereIsOne) {
  RecordEverything();
  Lay(PileAt(1), {"TWO SPADES", "NINE HEARTS"}, 1);
  Lay(PileAt(3), {"FIVE CLUBS"}, 0);
  PileAt(1).DettachCard(CardNamed("NINE HEARTS"));
  PileAt(3).SendCardToMe(CardNamed("NINE HEARTS"), PlayerMovementType::DRAG_AND_DROP, &PileAt(1), 0.0f,
                         nullptr);
  // The nine lands after 12 frames and that starts the flip of the two, which takes 12 more: frame
  // 18 is mid-flip and frame 24 shows the face.
  Frames(12);
  EXPECT_FALSE(CardNamed("TWO SPADES").IsFacedUp());
  Frames(6);
  EXPECT_FALSE(CardNamed("TWO SPADES").IsFacedUp()) << "a card in mid-flip is not face up";
  Frames(6);
  EXPECT_TRUE(CardNamed("TWO SPADES").IsFacedUp());
  EXPECT_EQ(std::count(events.begin(), events.end(), "Pile2:score:OnPileCardReveal"), 1);

  // The card the reveal showed moves on: nothing is left to reveal.
  events.clear();
  PileAt(1).DettachCard(CardNamed("TWO SPADES"));
  PileAt(3).SendCardToMe(CardNamed("TWO SPADES"), PlayerMovementType::DRAG_AND_DROP, &PileAt(1), 0.0f,
                         nullptr);
  // Thirty frames outlast a flight and a flip together (24), so a wrongly started reveal would
  // have shown up in the events.
  Frames(30);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Pile2:score:OnPileCardReveal"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "sound:flipping-card"), 0);
}

}  // namespace
}  // namespace game::testing
