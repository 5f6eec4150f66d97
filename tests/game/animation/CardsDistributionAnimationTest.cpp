/*
 * Checks, to the frame, how a shuffled deck is dealt to the stock and the seven piles, and how the
 * piles' top cards are then turned up. The deal first hands the upper 24 cards to the stock at
 * frame 12, then flies the other 28 to the piles one by one. Callbacks log their names in events,
 * and the tests compare the frames noted with those computed from delays at 60 frames a second.
 * The reveal tests begin from a finished deal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Euler.h"
#include "game/animation/GameAnimation.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The frame, counted from the first frame after a motion was started, on which a tween of the given delay
// begins: the first frame by whose end the delay has passed.
int StartFrame(double delaySeconds) {
  // The small subtraction keeps a delay that ends exactly on a frame from being rounded up to the
  // next. 0.2 s gives ceil(11.994) = 12, 0.04 s gives 3, and a zero delay is lifted from 0 to
  // frame 1.
  return std::max(1, static_cast<int>(std::ceil((delaySeconds - 1e-4) * 60)));
}
// The first frame on which such a tween has visibly moved its value: the one whose end lies past the delay.
int FirstMovingFrame(double delaySeconds) {
  // Differs from StartFrame when the delay ends exactly on a frame, as no time is left in that
  // frame to move the value: 0.4 s gives 24 + 1 = 25 here but 24 there. For 0.08 s both give 5.
  return static_cast<int>(std::floor((delaySeconds + 1e-4) * 60)) + 1;
}

class CardsDistributionAnimationTest : public TableFixture {
 protected:
  CardsDistributionAnimationTest() {
    // The seed has to be set before the shuffle, so that each run deals the same order.
    Deck::SetGameSeed(20240611);
    cards = table.deck->Shuffle();
  }

  void Deal() {
    table.gameAnimation->DistributeCardsOnTable(
        cards, GetStock(), table.Piles(), [this] { events.push_back("deal-start"); },
        [this] { events.push_back("deal-end"); });
  }

  // The frame on which each event was first logged.
  void NoteNewEvents(int frame) {
    // try_emplace leaves an existing entry alone, so calling this after each frame keeps the
    // earliest frame although events still holds the older names.
    for (const std::string& event : events) eventFrames.try_emplace(event, frame);
  }

  std::vector<Card*> cards;
  std::map<std::string, int> eventFrames;
};

TEST_F(CardsDistributionAnimationTest, TheStockTakesTheUpperTwentyFourTogether) {
  Deal();
  Frames(11);
  EXPECT_TRUE(GetStock().GetAllAttachedCards().empty());
  Frames(1);
  const std::vector<Card*> stock = GetStock().GetAllAttachedCards();
  ASSERT_EQ(stock.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    // The stock takes indices 28 to 51 in rising order, which leaves cards[51] on top; each card
    // lies 0.025 nearer the camera than the one below it.
    EXPECT_EQ(stock[i], cards[28 + i]);
    EXPECT_EQ(stock[i]->Order(), i);
    EXPECT_FALSE(stock[i]->IsFacedUp());
    EXPECT_EQ(stock[i]->GetTransform().Position(),
              GetStock().GetTransform().Position() + glm::vec3(0, 0, -0.025f * static_cast<float>(i)));
  }
  EXPECT_EQ(GetStock().GetTopCard(), cards[51]);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(CardsDistributionAnimationTest, PilesAreDealtOneAfterTheOtherToTheFrame) {
  Deal();
  // Uses up the stock's 12 frames, so that frame 1 of the loop below is the first frame of the
  // pile deal.
  Frames(12);
  // Each pile card is lifted above the table as its flight begins, and attached as it lands.
  std::map<Card*, int> started;
  std::map<Card*, int> landed;
  for (int frame = 1; frame <= 80; ++frame) {
    Frames(1);
    for (int index = 0; index < 28; ++index) {
      Card* card = cards[static_cast<std::size_t>(index)];
      // A card already attached counts as started too, so a landing never goes without a start
      // frame.
      if (!started.contains(card) &&
          (card->Order() == Card::LIFTED_ORDER || card->GetTableSpot() != nullptr)) {
        started[card] = frame;
      }
      if (!landed.contains(card) && card->GetTableSpot() != nullptr) landed[card] = frame;
    }
    NoteNewEvents(frame);
  }
  EXPECT_THAT(events, ElementsAre("deal-start", "deal-end"));
  EXPECT_EQ(eventFrames["deal-start"], 1);
  EXPECT_EQ(eventFrames["deal-end"], StartFrame(1.08 + 0.06));

  // Piles are filled from index 27 downwards, one card every 0.04 s with a flight of 0.06 s. The
  // first card of pile 2 is cards[24]: its delay of 0.12 s starts it on frame 8, and it lands at
  // 0.18 s on frame 11.
  int index = 27;
  double delay = 0.0;
  for (int j = 0; j < 7; ++j) {
    for (int k = 0; k <= j; ++k, --index, delay += 0.04) {
      Card* card = cards[static_cast<std::size_t>(index)];
      SCOPED_TRACE(::testing::Message() << "pile " << j << " card " << k);
      EXPECT_EQ(started[card], StartFrame(delay));
      EXPECT_EQ(landed[card], StartFrame(delay + 0.06));
      EXPECT_EQ(card->GetTableSpot(), &PileAt(j));
      EXPECT_EQ(card->Order(), k);
      EXPECT_FALSE(card->IsFacedUp());
      const glm::vec3 pile = PileAt(j).GetTransform().Position();
      EXPECT_FLOAT_EQ(card->GetTransform().Position().x, pile.x);
      EXPECT_NEAR(card->GetTransform().Position().y, pile.y - 0.3f * static_cast<float>(k), 1e-5);
      EXPECT_FLOAT_EQ(card->GetTransform().Position().z, -0.025f * static_cast<float>(k));
    }
  }
  EXPECT_EQ(PileAt(0).GetAllAttachedCards(), std::vector<Card*>{cards[27]});
  EXPECT_EQ(PileAt(6).GetTopCard(), cards[0]);
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
}

TEST_F(CardsDistributionAnimationTest, CardsStayDetachedUntilTheLastPileCardLands) {
  table.deck->Clear();
  Deal();
  // The last pile card leaves at 27 * 0.04 = 1.08 s and lands at 1.14 s, which is frame 69 after
  // the stock's 12. One frame earlier it must still count as detached.
  Frames(12 + 68);
  EXPECT_TRUE(table.deck->AreThereDettachedCards());
  Frames(1);
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
}

TEST_F(CardsDistributionAnimationTest, ADeckOfTwentyEightCardsOrFewerIsNotDealt) {
  // With 28 cards nothing would be left for the stock; the deal then does nothing at all, and
  // neither callback comes.
  cards.resize(28);
  Deal();
  Frames(120);
  EXPECT_THAT(events, IsEmpty());
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots())
    EXPECT_THAT(spot->GetAllAttachedCards(), IsEmpty());
}

class RevealTopPileCardsTest : public CardsDistributionAnimationTest {
 protected:
  RevealTopPileCardsTest() {
    Deal();
    // Runs the deal to the frame of its last landing, then drops its events so that the tests see
    // the reveal's alone.
    Frames(12 + 69);
    events.clear();
  }

  void Reveal() {
    table.gameAnimation->RevealTopPileCards(
        table.Piles(), [this] { events.push_back("reveal-start"); },
        [this] { events.push_back("reveal-end"); });
  }
};

TEST_F(RevealTopPileCardsTest, SevenFlipsFollowEachOtherWithTheCallbacksOnTheFirstAndLast) {
  Reveal();
  std::map<int, int> turning;
  for (int frame = 1; frame <= 45; ++frame) {
    Frames(1);
    for (int j = 0; j < 7; ++j) {
      const float y = PileAt(j).GetTopCard()->GetTransform().EulerAngles().y;
      // A face-down card has a y angle of 0, so the first frame with another angle is the one on
      // which its flip became visible.
      if (!turning.contains(j) && !engine::AnglesEqual(y, 0.0f)) turning[j] = frame;
    }
    NoteNewEvents(frame);
  }
  EXPECT_EQ(eventFrames["reveal-start"], 1);
  // The last flip starts at 0.48 s and takes 0.2 s, so the end comes at 0.68 s, on frame 41 of the
  // 45 stepped.
  EXPECT_EQ(eventFrames["reveal-end"], StartFrame(0.08 * 6 + 0.2));
  for (int j = 0; j < 7; ++j) EXPECT_EQ(turning[j], FirstMovingFrame(0.08 * j)) << "pile " << j;
  for (int j = 0; j < 7; ++j) {
    const std::vector<Card*> pile = PileAt(j).GetAllAttachedCards();
    for (std::size_t k = 0; k < pile.size(); ++k) EXPECT_EQ(pile[k]->IsFacedUp(), k + 1 == pile.size());
  }
  EXPECT_THAT(events, ElementsAre("reveal-start", "reveal-end"));
}

// The end callback hangs on the last pile's flip. With that pile empty the others still turn, but
// code waiting for the end would wait forever.
TEST_F(RevealTopPileCardsTest, AnEmptyLastPileNeverEnds) {
  PileAt(6).DetachCards(PileAt(6).GetAllAttachedCards());
  Reveal();
  Frames(60);
  EXPECT_THAT(events, ElementsAre("reveal-start"));
  EXPECT_TRUE(PileAt(5).GetTopCard()->IsFacedUp());
}

TEST_F(RevealTopPileCardsTest, NoTopCardsNoCallbacks) {
  for (Pile* pile : table.Piles()) pile->DetachCards(pile->GetAllAttachedCards());
  Reveal();
  Frames(60);
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace game::testing
