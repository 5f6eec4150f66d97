/*
 * Checks how cards from different spots are gathered back on the deck. ResetCards turns them face
 * down at once, moves them for 24 frames and then calls back; the tests step to either side of
 * that moment and compare the final poses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/animation/GameAnimation.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DeckResetAnimationTest = TableFixture;

TEST_F(DeckResetAnimationTest, CardsTurnDownAtOnceAndGatherOnTheDeckInTheOrderGiven) {
  Lay(PileAt(3), {"TWO HEARTS", "KING SPADES", "QUEEN HEARTS"}, 1);
  Lay(FoundationAt(0), {"ACE CLUBS"}, 0);
  // Deliberately mixes a pile and a foundation in an order neither has, so the stacking can only
  // come from this list. The card at index 3 must end 0.075 in front of the deck's centre.
  const std::vector<Card*> cards = {&CardNamed("QUEEN HEARTS"), &CardNamed("ACE CLUBS"),
                                    &CardNamed("TWO HEARTS"), &CardNamed("KING SPADES")};
  std::vector<int> ordersBefore;
  for (Card* card : cards) ordersBefore.push_back(card->Order());

  table.gameAnimation->ResetCards(cards, [this] { events.push_back("reset"); });
  for (Card* card : cards) EXPECT_FALSE(card->IsFacedUp()) << card->ToString();
  Frames(23);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_NE(cards[3]->GetTransform().Position(), Deck::DeckCenter - glm::vec3(0, 0, 0.025f * 3));
  Frames(1);
  EXPECT_THAT(events, ElementsAre("reset"));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(cards[i]->ToString());
    EXPECT_EQ(cards[i]->GetTransform().Position(),
              Deck::DeckCenter - glm::vec3(0, 0, 0.025f * static_cast<float>(i)));
    EXPECT_EQ(cards[i]->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    // The reset moves and turns the cards but leaves their draw order as it was; a caller that
    // needs a new order must set it.
    EXPECT_EQ(cards[i]->Order(), ordersBefore[i]);
  }
}

// With an empty list the callback never runs, so a caller must not rely on it to go on.
TEST_F(DeckResetAnimationTest, ResettingNoCardsCallsNothingBack) {
  table.gameAnimation->ResetCards({}, [this] { events.push_back("reset"); });
  Frames(60);
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace game::testing
