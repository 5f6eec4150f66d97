/*
 * Plays the automatic finish of a solitaire match frame by frame and checks the order, timing,
 * bookkeeping and destination of the cards it sends home. The fixture listens on the foundations
 * and notes each arrival with its frame, while departures are read from the recorded sound events.
 * Tests lay a table, call Start, which discards what the laying recorded, and then advance through
 * RunFrames or RunUntilArrivals so that the frame counter stays in step with the game. One group
 * uses a fixed table with twenty cards left; the other deals its tables from parameters that
 * preset some foundations.
 */
#include "game/rules/AutoComplete.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "game/animation/AnimationParams.h"
#include "game/rules/PlayerMovement.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

constexpr const char* RANKS[] = {"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX", "SEVEN",
                                 "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING"};
constexpr int CARDS_PER_SUIT = 13;

// Ranks count from one, so 1 gives "ACE" and 13 gives "KING"; 0 or 14 would read outside the
// array. The result, such as "NINE SPADES", is the form that Lay takes and the card's ToString
// returns.
std::string CardName(int rank, std::string_view suit) {
  return std::string(RANKS[rank - 1]) + " " + std::string(suit);
}

struct Arrival {
  std::string card;
  int frame;
};

class AutoCompleteTest : public TableFixture {
 protected:
  AutoCompleteTest() {
    RecordEverything();
    // As the match controller does: every attach to a foundation checks for the end of the match.
    for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) {
      Foundation& foundation = FoundationAt(i);
      // The listener reads `frame` when the card attaches, so RunFrames has to raise the counter
      // before it steps the game. Capturing the reference binds the foundation itself, not the
      // loop's local name.
      foundation.SetOnCardAttachedListener([this, &foundation] {
        arrivals.push_back({foundation.GetTopCard()->ToString(), frame});
        if (AllFoundationsFull()) wonAtFrames.push_back(frame);
      });
    }
  }

  bool AllFoundationsFull() const {
    for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) {
      if (FoundationAt(i).GetAllAttachedCards().size() != CARDS_PER_SUIT) return false;
    }
    return true;
  }

  // The suit's cards from the ace up to `rank`, face up on the foundation before the run starts.
  void Home(Foundation& foundation, std::string_view suit, int rank) {
    for (int r = 1; r <= rank; ++r) Lay(foundation, {CardName(r, suit)}, 0);
  }

  // Emptying the lists makes index 0 the first card the run sends, not one laid beforehand.
  // `frame` is not reset: it is still 0 because the tests start before running any frame.
  void Start() {
    arrivals.clear();
    events.clear();
    AutoComplete().StartAutoComplete(*table.deck, *table.tableSpots);
  }

  // Frame by frame, counted from the start.
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      Frames(1);
      // `events` grows over the whole run, so this is a running total. The loop below adds the
      // current frame once for each new sound, which keeps departureFrames[k] the frame of
      // departure k, counted from zero.
      const auto sent = std::count(events.begin(), events.end(), "sound:moving-card");
      while (static_cast<long>(departureFrames.size()) < sent) departureFrames.push_back(frame);
    }
  }

  // Stops in the frame that brings the last wanted arrival. The limit of 600 frames is 10 s at 60
  // frames a second, enough for a full deck: the 52nd card lands at 51 x 0.13 + 0.2 = 6.83 s. The
  // method has to return void for ASSERT_EQ to compile.
  void RunUntilArrivals(std::size_t count) {
    for (int limit = 0; arrivals.size() < count && limit < 60 * 10; ++limit) RunFrames(1);
    ASSERT_EQ(arrivals.size(), count);
  }

  int frame = 0;
  std::vector<Arrival> arrivals;
  std::vector<int> departureFrames;
  std::vector<int> wonAtFrames;
};

// ---------------------------------------------------------------------------------------------------------
// Twenty cards left off the foundations: ace to eight of each suit are home.

class TwentyCardsLeftTest : public AutoCompleteTest {
 protected:
  TwentyCardsLeftTest() {
    const char* suits[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
    for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) Home(FoundationAt(i), suits[i], 8);
    // Built down in alternating colours, as a won table looks, so that most cards leave from under cards of
    // a later suit.
    Lay(PileAt(0), {"KING SPADES", "QUEEN HEARTS", "JACK CLUBS", "TEN DIAMONDS", "NINE SPADES"}, 0);
    Lay(PileAt(1), {"KING HEARTS", "QUEEN CLUBS", "JACK DIAMONDS", "TEN SPADES", "NINE HEARTS"}, 0);
    Lay(PileAt(2), {"KING CLUBS", "QUEEN DIAMONDS", "JACK SPADES", "TEN HEARTS", "NINE CLUBS"}, 0);
    Lay(PileAt(3), {"KING DIAMONDS", "QUEEN SPADES", "JACK HEARTS", "TEN CLUBS"}, 0);
    Lay(GetWaste(), {"NINE DIAMONDS"}, 0);
    // One suit is finished before the next begins: NINE SPADES is entry 0, KING SPADES entry 4,
    // NINE HEARTS entry 5 and KING DIAMONDS entry 19.
    for (const char* suit : suits) {
      for (int rank = 9; rank <= CARDS_PER_SUIT; ++rank) expectedOrder.push_back(CardName(rank, suit));
    }
  }

  std::vector<std::string> expectedOrder;
};

TEST_F(TwentyCardsLeftTest, CardsFlySuitBySuitAceToKingOneIntervalApartSkippingTheCardsAlreadyHome) {
  Start();
  RunFrames(148);
  // 19 x 0.13 s: the last card has not left at 2.4667 s and leaves in the frame that passes 2.47 s.
  EXPECT_EQ(departureFrames.size(), 19u);
  RunFrames(1);
  EXPECT_EQ(departureFrames.size(), 20u);
  // It lands 0.2 s later, at 2.67 s, in the frame that passes it.
  RunFrames(11);
  EXPECT_EQ(arrivals.size(), 19u);
  RunFrames(1);
  ASSERT_EQ(arrivals.size(), 20u);
  EXPECT_EQ(arrivals.back().frame, 161);

  std::vector<std::string> order;
  for (const Arrival& arrival : arrivals) order.push_back(arrival.card);
  EXPECT_THAT(order, ElementsAreArray(expectedOrder));
  for (std::size_t k = 0; k < arrivals.size(); ++k) {
    SCOPED_TRACE(arrivals[k].card);
    // Card k leaves k intervals after the start and then flies for 0.2 s. Arrivals are seen only
    // at whole frames, so one frame of difference is allowed: card 19 is due at 2.67 s and is seen
    // in frame 161, at 2.683 s.
    const double landing =
        AutoComplete::CARD_SEND_INTERVAL * static_cast<double>(k) + AnimationParams::ANIMATION_DURATION;
    EXPECT_NEAR(arrivals[k].frame / 60.0, landing, 1.0 / 60.0);
  }
  RunFrames(60);
  EXPECT_EQ(arrivals.size(), 20u);
}

TEST_F(TwentyCardsLeftTest, ACardLeavesTheMiddleOfAPileAloneAndTheCardsAboveItWaitForTheirTurn) {
  const std::vector<Card*> above = {&CardNamed("QUEEN HEARTS"), &CardNamed("JACK CLUBS"),
                                    &CardNamed("TEN DIAMONDS")};
  std::vector<glm::vec3> placesBefore;
  for (const Card* card : above) placesBefore.push_back(card->GetTransform().Position());

  Start();
  // The king of spades, at the bottom of the first pile, is the fifth card home.
  RunUntilArrivals(5);
  EXPECT_EQ(arrivals.back().card, "KING SPADES");
  // The fifth card lands at 4 x 0.13 + 0.2 = 0.72 s. QUEEN HEARTS, the first of these three due to
  // leave, is entry 8 and goes at 1.04 s, so all three must still be resting. Positions are
  // compared exactly, which catches even a small shift.
  for (std::size_t i = 0; i < above.size(); ++i) {
    SCOPED_TRACE(above[i]->ToString());
    EXPECT_EQ(above[i]->GetTableSpot(), &PileAt(0));
    EXPECT_EQ(above[i]->GetTransform().Position(), placesBefore[i]);
  }
}

TEST_F(TwentyCardsLeftTest, EveryArrivalIsAScoredCountedRecordedMoveAndTheLastOneEndsTheMatch) {
  Start();
  RunUntilArrivals(19);
  EXPECT_TRUE(wonAtFrames.empty());
  RunUntilArrivals(20);
  // The extra second would reveal a second report of the win; exactly one is accepted, in the
  // frame of the twentieth arrival.
  RunFrames(60);
  EXPECT_THAT(wonAtFrames, ElementsAreArray({arrivals.back().frame}));

  for (const char* foundation : {"Foundation1", "Foundation2", "Foundation3", "Foundation4"}) {
    SCOPED_TRACE(foundation);
    const std::string name(foundation);
    EXPECT_EQ(std::count(events.begin(), events.end(), name + ":score:OnMoveCardToFoundation"), 5);
    EXPECT_EQ(std::count(events.begin(), events.end(), name + ":move-counted"), 5);
  }
  std::vector<PlayerMovement> recorded;
  std::map<std::string, int> recordedCards;
  // The records are gathered from all spots, so the check does not depend on which spot keeps
  // them. Twenty records of one card each with twenty different names mean that no card was
  // recorded twice.
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    for (const PlayerMovement& movement : MovementsOf(*spot).saved) {
      recorded.push_back(movement);
      for (const std::string& card : movement.carsdName) ++recordedCards[card];
    }
  }
  ASSERT_EQ(recorded.size(), 20u);
  for (const PlayerMovement& movement : recorded) {
    EXPECT_EQ(movement.playerMovementType, PlayerMovementType::AUTO_COMPLETE);
    EXPECT_EQ(movement.carsdName.size(), 1u);
  }
  EXPECT_EQ(recordedCards.size(), 20u);
}

// ---------------------------------------------------------------------------------------------------------
// Which foundation each suit fills.

struct ClaimCase {
  const char* description;
  // Foundation index, suit and the rank it is built to.
  struct Built {
    int foundation;
    const char* suit;
    int rank;
  };
  std::vector<Built> built;
  // By foundation, in table order.
  std::vector<const char*> suits;
};

void PrintTo(const ClaimCase& claimCase, std::ostream* os) { *os << claimCase.description; }

class SuitClaimTest : public AutoCompleteTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(SuitClaimTest, EachSuitFillsItsOwnFoundationAndAnEmptyOneGoesToTheFirstSuitNeedingIt) {
  const ClaimCase& claimCase = GetParam();
  for (const ClaimCase::Built& built : claimCase.built)
    Home(FoundationAt(built.foundation), built.suit, built.rank);
  // Everything else on the piles, face up but for the first pile's bottom card: the run turns up whatever
  // it sends.
  bool firstCard = true;
  int pile = 0;
  for (Card* card : table.deck->GetAllCardsOrderedByValue()) {
    if (card->GetTableSpot() != nullptr) continue;
    Lay(PileAt(pile), {card->ToString()}, firstCard ? 1 : 0);
    firstCard = false;
    pile = (pile + 1) % TableSpots::TOTAL_PILES;
  }

  // This is 52 less the cards laid home: 49 for the case with two hearts and one club, 47 for the
  // one with five spades.
  std::size_t cardsToSend = Deck::TOTAL_CARDS;
  for (const ClaimCase::Built& built : claimCase.built) cardsToSend -= static_cast<std::size_t>(built.rank);

  Start();
  RunUntilArrivals(cardsToSend);
  for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) {
    SCOPED_TRACE(FoundationAt(i).Object().Name());
    std::vector<std::string> expected;
    for (int rank = 1; rank <= CARDS_PER_SUIT; ++rank) expected.push_back(CardName(rank, claimCase.suits[i]));
    std::vector<std::string> held;
    for (const Card* card : FoundationAt(i).GetAllAttachedCards()) {
      held.push_back(card->ToString());
      EXPECT_TRUE(card->IsFacedUp()) << card->ToString();
    }
    EXPECT_THAT(held, ElementsAreArray(expected));
  }
  EXPECT_EQ(wonAtFrames.size(), 1u);
}

const ClaimCase kClaimCases[] = {
    {.description = "all empty", .built = {}, .suits = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"}},
    {.description = "hearts on the first and clubs on the third",
     .built = {{0, "HEARTS", 2}, {2, "CLUBS", 1}},
     .suits = {"HEARTS", "SPADES", "CLUBS", "DIAMONDS"}},
    {.description = "spades on the last",
     .built = {{3, "SPADES", 5}},
     .suits = {"HEARTS", "CLUBS", "DIAMONDS", "SPADES"}},
};

// The index serves as the name because the descriptions contain spaces, which GoogleTest rejects
// in test names.
INSTANTIATE_TEST_SUITE_P(Foundations, SuitClaimTest, ::testing::ValuesIn(kClaimCases),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) {
                           return std::to_string(info.index);
                         });

}  // namespace
}  // namespace game::testing
