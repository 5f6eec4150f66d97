/*
 * Checks what the solutioner suggests on small tables laid by hand: where a tapped card goes,
 * which cards a tip names and which hidden card the wand takes. Each case lists a layout and the
 * expected answer; Arrange lays it on the scene's real spots, the search runs once, and cards and
 * spots are compared by name. The searches settle on the first fitting move, so many layouts hold
 * two candidates to fix the order in which cards and spots are tried. A suggestion is only read
 * here, not played.
 */
#include "game/rules/Solutioner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

// Cards laid on one spot, bottom first: the first `faceDown` of them face down, the rest face up.
struct LaidCards {
  const char* spot;
  // Views of string literals, which outlive the case tables; a view of a temporary string would
  // dangle.
  std::vector<std::string_view> cards;
  int faceDown = 0;
};

// A tapped card and where it should go; a null destination means nowhere.
struct TapCase {
  // Also becomes the test's name through CaseName, so within one list two descriptions must still
  // differ after each character other than a letter or digit has turned into an underscore.
  const char* description;
  std::vector<LaidCards> table;
  const char* card;
  // Held as the card input holds a grabbed card: off its spot, which it still names.
  bool lifted = false;
  PlayerMovementType type = PlayerMovementType::SINGLE_TAP;
  const char* destination = nullptr;
};

// What a tip or the wand should come up with: the cards, top card first, and their destination. No cards
// means no suggestion.
struct SearchCase {
  const char* description;
  std::vector<LaidCards> table;
  std::vector<std::string> cards;
  // Read only when the search returns a card, so cases without a suggestion leave it null.
  const char* destination = nullptr;
};

// GoogleTest finds these overloads through the argument's namespace and prints the description in
// failures in place of the struct's raw bytes.
void PrintTo(const TapCase& tapCase, std::ostream* os) { *os << tapCase.description; }
void PrintTo(const SearchCase& searchCase, std::ostream* os) { *os << searchCase.description; }

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // GoogleTest accepts only letters, digits and underscores here, so "the wand's business" turns
  // into "the_wand_s_business".
  std::string name = info.param.description;
  for (char& c : name) {
    // The cast matters because isalnum is undefined for negative values other than EOF, and a
    // plain char can be negative.
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

class SolutionerTableTest : public TableFixture {
 protected:
  SolutionerTableTest() : solutioner(*runtime.GetScene().Find("Solutioner")->Get<Solutioner>()) {}

  void Arrange(const std::vector<LaidCards>& laidCards) {
    for (const LaidCards& laid : laidCards) {
      TableSpot* spot = table.tableSpots->GetTableSpotByName(laid.spot);
      ASSERT_NE(spot, nullptr) << laid.spot;
      int index = 0;
      // Lays card by card, turning down those whose index is below faceDown. For nine of clubs,
      // two of hearts and faceDown 1, index 0 gives 1 and the nine lies face down, index 1 gives 0
      // and the two lies face up.
      for (std::string_view name : laid.cards) Lay(*spot, {name}, index++ < laid.faceDown ? 1 : 0);
    }
  }

  // Null becomes "none" here and in NameOrNone, so a missing destination compares as text and
  // reads clearly in a failure.
  static std::string NameOf(const TableSpot* spot) {
    return spot == nullptr ? "none" : spot->Object().Name();
  }
  static std::string NameOrNone(const char* name) { return name == nullptr ? "none" : name; }

  static std::vector<std::string> NamesOf(const std::vector<Card*>& cards) {
    std::vector<std::string> names;
    for (const Card* card : cards) names.push_back(card->ToString());
    return names;
  }

  Solutioner& solutioner;
};

// ---------------------------------------------------------------------------------------------------------
// Where a tapped card goes.

class FindValidMoveTest : public SolutionerTableTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FindValidMoveTest, SendsTheCardToItsFirstLegalDestination) {
  const TapCase& tapCase = GetParam();
  Arrange(tapCase.table);
  Card& card = CardNamed(tapCase.card);
  // The search must pass over the spot the card still names. The lifted king leaves Pile2 empty,
  // which would otherwise be the first empty pile; Pile3 is expected instead.
  if (tapCase.lifted) card.GetTableSpot()->DettachCard(card);
  EXPECT_EQ(NameOf(solutioner.FindValidMove(card, tapCase.type)), NameOrNone(tapCase.destination));
}

// The spot a card comes from sets the order of search: the two of hearts goes to a foundation from
// a pile, but to a pile from the waste, though both would take it. As a tip the two carries the
// ace of spades above it, so the ace of hearts on Foundation1 is no destination and the three of
// clubs on Pile3 is. In the last case the five fits neither the seven nor the ace of its own suit,
// and an empty pile does not take it.
const TapCase kTapCases[] = {
    {.description = "a pile card that fits a foundation and a pile goes to the foundation",
     .table = {{"Foundation1", {"ACE SPADES"}},
               {"Foundation3", {"ACE HEARTS"}},
               {"Pile2", {"THREE CLUBS"}},
               {"Pile5", {"NINE CLUBS", "TWO HEARTS"}, 1}},
     .card = "TWO HEARTS",
     .destination = "Foundation3"},
    {.description = "a waste card that fits a foundation and a pile goes to the pile",
     .table = {{"Foundation2", {"ACE HEARTS"}}, {"Pile4", {"THREE SPADES"}}, {"Waste", {"TWO HEARTS"}}},
     .card = "TWO HEARTS",
     .destination = "Pile4"},
    {.description = "of two piles that take the card the first in table order wins",
     .table = {{"Pile3", {"SEVEN CLUBS"}}, {"Pile5", {"SEVEN SPADES"}}, {"Pile7", {"SIX HEARTS"}}},
     .card = "SIX HEARTS",
     .destination = "Pile3"},
    {.description = "a foundation card goes to the first pile that takes it",
     .table = {{"Foundation1", {"ACE SPADES", "TWO SPADES"}}, {"Pile6", {"THREE HEARTS"}}},
     .card = "TWO SPADES",
     .destination = "Pile6"},
    {.description = "an ace lifted off its foundation goes to the first other empty foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}},
     .card = "ACE HEARTS",
     .lifted = true,
     .destination = "Foundation2"},
    {.description = "a king lifted off a pile it leaves empty goes to another empty pile",
     .table = {{"Pile1", {"TWO DIAMONDS"}}, {"Pile2", {"KING CLUBS"}}},
     .card = "KING CLUBS",
     .lifted = true,
     .destination = "Pile3"},
    {.description = "for a tip the same card carries the cards above it and goes to a pile",
     .table = {{"Foundation1", {"ACE HEARTS"}},
               {"Pile3", {"THREE CLUBS"}},
               {"Pile5", {"TWO HEARTS", "ACE SPADES"}}},
     .card = "TWO HEARTS",
     .type = PlayerMovementType::TIP,
     .destination = "Pile3"},
    {.description = "a card that fits nowhere has no destination",
     .table = {{"Pile1", {"FIVE CLUBS"}}, {"Pile2", {"SEVEN HEARTS"}}, {"Foundation1", {"ACE CLUBS"}}},
     .card = "FIVE CLUBS"},
};

INSTANTIATE_TEST_SUITE_P(Taps, FindValidMoveTest, ::testing::ValuesIn(kTapCases), CaseName<TapCase>);

// ---------------------------------------------------------------------------------------------------------
// The tip.

class FindTipTest : public SolutionerTableTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FindTipTest, SuggestsTheFirstMoveThatGetsTheMatchAnywhere) {
  const SearchCase& searchCase = GetParam();
  Arrange(searchCase.table);
  TableSpot* destination = nullptr;
  const std::vector<Card*> tip = solutioner.FindTip(destination);
  EXPECT_THAT(NamesOf(tip), ElementsAreArray(searchCase.cards));
  if (!tip.empty()) {
    EXPECT_EQ(NameOf(destination), NameOrNone(searchCase.destination));
  }
}

// From a pile, a tip must reach a foundation or uncover a face down card, and piles are tried from
// the left. In the second case the ten of hearts is the deepest face up card on Pile2, so it leads
// nine and eight to the jack of spades, even though Foundation2 ends at the seven and would take
// the eight alone. Only when the piles give nothing is the top waste card tried, on piles first
// and then on foundations.
const SearchCase kTipCases[] = {
    {.description = "of two piles with a scoring move the leftmost gives the tip",
     .table = {{"Pile1", {"FOUR SPADES", "NINE HEARTS"}, 1},
               {"Pile3", {"FIVE CLUBS", "NINE DIAMONDS"}, 1},
               {"Pile5", {"TEN CLUBS"}}},
     .cards = {"NINE HEARTS"},
     .destination = "Pile5"},
    {.description = "the deepest face up card leads its whole group top card first",
     .table = {{"Foundation2",
                {"ACE HEARTS", "TWO HEARTS", "THREE HEARTS", "FOUR HEARTS", "FIVE HEARTS", "SIX HEARTS",
                 "SEVEN HEARTS"}},
               {"Pile2", {"THREE CLUBS", "TEN HEARTS", "NINE SPADES", "EIGHT HEARTS"}, 1},
               {"Pile6", {"JACK SPADES"}}},
     .cards = {"EIGHT HEARTS", "NINE SPADES", "TEN HEARTS"},
     .destination = "Pile6"},
    {.description = "a group whose lead fits a foundation by rank goes to a pile",
     .table = {{"Foundation1", {"ACE HEARTS"}},
               {"Pile1", {"FOUR CLUBS", "TWO HEARTS", "ACE SPADES"}, 1},
               {"Pile3", {"THREE CLUBS"}}},
     .cards = {"ACE SPADES", "TWO HEARTS"},
     .destination = "Pile3"},
    {.description = "a pile card tries the foundations first",
     .table = {{"Pile4", {"SIX CLUBS", "ACE DIAMONDS"}, 1}, {"Pile6", {"TWO SPADES"}}},
     .cards = {"ACE DIAMONDS"},
     .destination = "Foundation1"},
    {.description = "a move between piles that leaves a face up card behind is never suggested",
     .table = {{"Pile1", {"JACK CLUBS", "TEN HEARTS"}}, {"Pile4", {"JACK SPADES"}}},
     .cards = {}},
    {.description = "a lone king is never shuffled onto an empty pile",
     .table = {{"Pile1", {"KING SPADES"}}},
     .cards = {}},
    {.description = "a later pile gives the tip when the earlier one only shuffles",
     .table = {{"Pile1", {"JACK CLUBS", "TEN HEARTS"}},
               {"Pile2", {"FOUR CLUBS", "QUEEN SPADES"}, 1},
               {"Pile4", {"JACK SPADES"}},
               {"Pile6", {"KING HEARTS"}}},
     .cards = {"QUEEN SPADES"},
     .destination = "Pile6"},
    {.description = "without a pile tip the top waste card goes to a pile before a foundation",
     .table = {{"Foundation2", {"ACE HEARTS"}},
               {"Pile1", {"JACK CLUBS", "TEN HEARTS"}},
               {"Pile4", {"JACK SPADES"}},
               {"Pile6", {"THREE SPADES"}},
               {"Waste", {"SEVEN CLUBS", "TWO HEARTS"}}},
     .cards = {"TWO HEARTS"},
     .destination = "Pile6"},
    {.description = "the top waste card reaches a foundation when no pile takes it",
     .table = {{"Foundation3", {"ACE CLUBS"}}, {"Waste", {"TWO CLUBS"}}},
     .cards = {"TWO CLUBS"},
     .destination = "Foundation3"},
    {.description = "a waste card under the top one is not suggested",
     .table = {{"Pile6", {"THREE SPADES"}}, {"Waste", {"TWO HEARTS", "SEVEN CLUBS"}}},
     .cards = {}},
    {.description = "an empty table has no tip", .table = {}, .cards = {}},
};

INSTANTIATE_TEST_SUITE_P(Tables, FindTipTest, ::testing::ValuesIn(kTipCases), CaseName<SearchCase>);

// ---------------------------------------------------------------------------------------------------------
// The magic wand.

class FindMagicMoveTest : public SolutionerTableTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FindMagicMoveTest, PlaysTheDeepestHiddenCardOfTheLeftmostPileThatFitsSomewhere) {
  const SearchCase& searchCase = GetParam();
  Arrange(searchCase.table);
  TableSpot* destination = nullptr;
  Card* card = solutioner.FindMagicMove(destination);
  // One card or null becomes a list of one or none, so the wand can share SearchCase with the tip.
  // Both arms are spelled out as vectors because the conditional needs a common type.
  EXPECT_THAT(NamesOf(card == nullptr ? std::vector<Card*>{} : std::vector<Card*>{card}),
              ElementsAreArray(searchCase.cards));
  if (card != nullptr) {
    EXPECT_EQ(NameOf(destination), NameOrNone(searchCase.destination));
  }
}

// Hidden cards are tried from the bottom up and piles from the left. On Pile3 the six of clubs
// could go to the seven of diamonds, but the seven of hearts below it goes first, to the eight of
// spades. The second case adds a queen of hearts on Pile1 that has no black king to go to, so the
// nine of clubs on Pile2 wins. Unlike a tip, the wand takes a card out from under others, so a
// covered two of hearts may go to a foundation.
const SearchCase kWandCases[] = {
    {.description = "of two fitting hidden cards of one pile the lower one",
     .table = {{"Pile3", {"SEVEN HEARTS", "SIX CLUBS", "TWO DIAMONDS"}, 2},
               {"Pile6", {"EIGHT SPADES"}},
               {"Pile7", {"SEVEN DIAMONDS"}}},
     .cards = {"SEVEN HEARTS"},
     .destination = "Pile6"},
    {.description = "a fitting hidden card of an earlier pile wins",
     .table = {{"Pile1", {"QUEEN HEARTS", "TWO SPADES"}, 1},
               {"Pile2", {"NINE CLUBS", "FOUR SPADES"}, 1},
               {"Pile3", {"SEVEN HEARTS", "SIX CLUBS", "TWO DIAMONDS"}, 2},
               {"Pile5", {"TEN HEARTS"}},
               {"Pile6", {"EIGHT SPADES"}},
               {"Pile7", {"SEVEN DIAMONDS"}}},
     .cards = {"NINE CLUBS"},
     .destination = "Pile5"},
    {.description = "a hidden king goes to the first empty pile other than its own",
     .table = {{"Pile1", {"KING CLUBS", "FIVE HEARTS"}, 1},
               {"Pile2", {"TWO CLUBS"}},
               {"Pile3", {"THREE DIAMONDS"}}},
     .cards = {"KING CLUBS"},
     .destination = "Pile4"},
    {.description = "a hidden card tries the piles before the foundations",
     .table = {{"Foundation2", {"ACE HEARTS"}},
               {"Pile1", {"TWO HEARTS", "NINE CLUBS"}, 1},
               {"Pile5", {"THREE SPADES"}}},
     .cards = {"TWO HEARTS"},
     .destination = "Pile5"},
    {.description = "a hidden card is judged alone so cards lying on it do not keep it off a foundation",
     .table = {{"Foundation3", {"ACE HEARTS"}}, {"Pile2", {"TWO HEARTS", "NINE CLUBS", "EIGHT HEARTS"}, 1}},
     .cards = {"TWO HEARTS"},
     .destination = "Foundation3"},
    {.description = "face up cards are not the wand's business",
     .table = {{"Pile1", {"FIVE SPADES"}}, {"Pile2", {"SIX HEARTS"}}},
     .cards = {}},
    {.description = "no hidden card fits anywhere",
     .table = {{"Pile1", {"QUEEN HEARTS", "TWO SPADES"}, 1}, {"Pile2", {"FOUR CLUBS"}}},
     .cards = {}},
};

INSTANTIATE_TEST_SUITE_P(Tables, FindMagicMoveTest, ::testing::ValuesIn(kWandCases), CaseName<SearchCase>);

}  // namespace
}  // namespace game::testing
