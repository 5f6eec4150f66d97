/*
 * Checks the move rules of the solitaire table through four questions to the validator: whether a
 * card may be lifted, whether a spot lights up while dragging, whether a card may land on a spot,
 * and whether a move makes progress. Most checks are rows of data that name the cards to lay, the
 * card asked about, the destination and the expected answer. Arrange builds the row's table, lifts
 * the card if the row asks for it and returns it, and the test body then puts one question to the
 * validator. The lighting check lays its own table instead.
 */
#include "game/rules/CardMoveValidator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// Cards laid on one spot, bottom first: the first `faceDown` of them face down, the rest face up. A null
// spot leaves the cards off the table, only turned as asked.
struct LaidCards {
  const char* spot;
  std::vector<std::string_view> cards;
  // Counts from the bottom, so {"TWO SPADES", "SEVEN HEARTS"} with 1 hides the two and shows the
  // seven. A row that omits it lays everything face up.
  int faceDown = 0;
};

enum class Hold {
  // The card stays attached where Arrange laid it, with any cards above it still on the same spot.
  // Drag and scoring rows rely on this default, as both questions are asked about cards that
  // nobody has picked up.
  RESTING,
  // As the card input holds a grabbed card: the cards above it hang under it and it leaves its spot,
  // which it still names.
  LIFTED,
};

// One row of a table test. Rows use designated initialisers, which have to follow the order of
// these fields, and the fields with defaults can be left out.
struct TableCase {
  const char* description;
  std::vector<LaidCards> table;
  const char* card;
  // Null asks about a move to no spot at all. Drag rows leave it so because ValidDragTest does not
  // read it.
  const char* destination = nullptr;
  Hold hold = Hold::RESTING;
  // Read only by ValidMoveTest. It matters for resting cards, where a tip and a tap get different
  // answers for the same table.
  PlayerMovementType type = PlayerMovementType::DRAG_AND_DROP;
  bool expected = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failing row
// instead of the struct's raw bytes.
void PrintTo(const TableCase& tableCase, std::ostream* os) { *os << tableCase.description; }

// Test names may hold only letters, digits and underscores, so "king onto an empty pile" becomes
// king_onto_an_empty_pile. Descriptions inside one instantiation have to stay different after that
// replacement, as GoogleTest refuses duplicate names.
std::string CaseName(const ::testing::TestParamInfo<TableCase>& info) {
  std::string name = info.param.description;
  for (char& c : name) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

// Turns a row into a laid table for the drag, move and scoring suites, which differ only in the
// question they ask. GoogleTest builds a new fixture for each row, so a row does not inherit cards
// laid by the one before.
class ValidatorTableTest : public TableFixture, public ::testing::WithParamInterface<TableCase> {
 protected:
  // Spots by their scene names; null for none.
  TableSpot* SpotNamed(const char* name) const {
    if (name == nullptr) return nullptr;
    TableSpot* spot = table.tableSpots->GetTableSpotByName(name);
    EXPECT_NE(spot, nullptr) << name;
    return spot;
  }

  // Lays the case's table and returns its card, held as the case says.
  Card& Arrange(const TableCase& tableCase) {
    for (const LaidCards& laid : tableCase.table) {
      TableSpot* spot = SpotNamed(laid.spot);
      int index = 0;
      for (std::string_view name : laid.cards) {
        const bool faceDown = index++ < laid.faceDown;
        if (spot != nullptr) {
          Lay(*spot, {name}, faceDown ? 1 : 0);
        } else if (faceDown) {
          CardNamed(name).FlipDown();
        } else {
          CardNamed(name).FlipUp();
        }
      }
    }
    Card& card = CardNamed(tableCase.card);
    TableSpot* source = card.GetTableSpot();
    if (tableCase.hold == Hold::LIFTED && source != nullptr) {
      // Grouping comes first, while the card is still attached to the pile. It hangs the cards
      // above under the lifted one, which is how a row such as "pile card carrying a card above
      // it" gets its carried card. Waste and foundation cards are only detached.
      if (auto* pile = dynamic_cast<Pile*>(source)) pile->GroupCardsIntoNode(card);
      source->DettachCard(card);
    }
    return card;
  }

  CardMoveValidator validator;
};

// ---------------------------------------------------------------------------------------------------------
// Picking a card up.

class ValidDragTest : public ValidatorTableTest {};

TEST_P(ValidDragTest, AllowsOnlyTheCardsThePlayerMayLift) {
  const TableCase& tableCase = GetParam();
  const Card& card = Arrange(tableCase);
  EXPECT_EQ(validator.IsValidDrag(card), tableCase.expected);
}

// The answer depends on the spot as well as the face. A stock card is refused even face up, a
// waste card has to be on top and face up, and a pile card only has to be face up: EIGHT CLUBS may
// be lifted from under SEVEN HEARTS. A face up card on no spot is allowed.
const TableCase kDragCases[] = {
    {.description = "face up card on no spot",
     .table = {{nullptr, {"SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .expected = true},
    {.description = "face down card on no spot",
     .table = {{nullptr, {"SEVEN HEARTS"}, 1}},
     .card = "SEVEN HEARTS",
     .expected = false},
    {.description = "top stock card",
     .table = {{"Stock", {"TWO SPADES", "SEVEN HEARTS"}, 2}},
     .card = "SEVEN HEARTS",
     .expected = false},
    {.description = "stock card lying face up",
     .table = {{"Stock", {"SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .expected = false},
    {.description = "top waste card",
     .table = {{"Waste", {"TWO SPADES", "SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .expected = true},
    {.description = "waste card under the top one",
     .table = {{"Waste", {"TWO SPADES", "SEVEN HEARTS"}}},
     .card = "TWO SPADES",
     .expected = false},
    {.description = "top waste card lying face down",
     .table = {{"Waste", {"SEVEN HEARTS"}, 1}},
     .card = "SEVEN HEARTS",
     .expected = false},
    {.description = "face down pile card",
     .table = {{"Pile3", {"TWO SPADES", "SEVEN HEARTS"}, 1}},
     .card = "TWO SPADES",
     .expected = false},
    {.description = "face up top pile card",
     .table = {{"Pile3", {"TWO SPADES", "SEVEN HEARTS"}, 1}},
     .card = "SEVEN HEARTS",
     .expected = true},
    {.description = "face up pile card with cards above it",
     .table = {{"Pile3", {"TWO SPADES", "EIGHT CLUBS", "SEVEN HEARTS"}, 1}},
     .card = "EIGHT CLUBS",
     .expected = true},
    {.description = "top foundation card",
     .table = {{"Foundation2", {"ACE HEARTS", "TWO HEARTS"}}},
     .card = "TWO HEARTS",
     .expected = true},
};

INSTANTIATE_TEST_SUITE_P(Cards, ValidDragTest, ::testing::ValuesIn(kDragCases), CaseName);

// ---------------------------------------------------------------------------------------------------------
// Drop targets while dragging.

class PossibleMoveTest : public TableFixture {
 protected:
  CardMoveValidator validator;
};

TEST_F(PossibleMoveTest, LightsUpPilesAndFoundationsWhateverTheyHold) {
  // Neither spot could take a dragged card just now; lighting up is not about legality.
  Lay(PileAt(0), {"TWO SPADES"}, 1);
  Lay(FoundationAt(0), {"KING HEARTS"}, 0);
  Lay(GetWaste(), {"SEVEN HEARTS"}, 0);
  Lay(GetStock(), {"NINE CLUBS"}, 1);
  // Goes through the table's whole list of spots, so empty piles and foundations are covered too,
  // and takes the expected answer from the spot's type alone. Stock and waste have to stay dark
  // even with a card on them.
  for (const TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    const bool isDropSpot =
        dynamic_cast<const Pile*>(spot) != nullptr || dynamic_cast<const Foundation*>(spot) != nullptr;
    EXPECT_EQ(validator.IsPossibleMove(spot), isDropSpot) << spot->Object().Name();
  }
  EXPECT_FALSE(validator.IsPossibleMove(nullptr));
}

// ---------------------------------------------------------------------------------------------------------
// Putting a card down.

class ValidMoveTest : public ValidatorTableTest {};

TEST_P(ValidMoveTest, FollowsTheRulesOfTheTable) {
  const TableCase& tableCase = GetParam();
  const Card& card = Arrange(tableCase);
  EXPECT_EQ(validator.IsValidMove(card, SpotNamed(tableCase.destination), tableCase.type),
            tableCase.expected);
}

// An empty pile takes only a king. On a filled one the top card has to be face up, of the other
// colour and one rank higher, so SEVEN HEARTS is tried on a black nine, eight and six and only the
// eight takes it. The two rows that drop a card on its own pile look legal once the card is
// lifted, since Pile1 is then empty or shows EIGHT CLUBS. What sets them apart is that the card
// still names Pile1 as its spot.
const TableCase kPileMoveCases[] = {
    {.description = "king onto an empty pile",
     .table = {{"Pile1", {"TWO SPADES", "KING SPADES"}, 1}},
     .card = "KING SPADES",
     .destination = "Pile4",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "king from the waste onto an empty pile",
     .table = {{"Waste", {"KING HEARTS"}}},
     .card = "KING HEARTS",
     .destination = "Pile7",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "queen onto an empty pile",
     .table = {{"Waste", {"QUEEN HEARTS"}}},
     .card = "QUEEN HEARTS",
     .destination = "Pile7",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "king back onto the pile it emptied",
     .table = {{"Pile1", {"KING SPADES"}}},
     .card = "KING SPADES",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "red seven on a face up black eight",
     .table = {{"Pile1", {"EIGHT CLUBS"}}, {"Pile2", {"TWO SPADES", "SEVEN HEARTS"}, 1}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "black seven on a face up red eight",
     .table = {{"Pile1", {"EIGHT DIAMONDS"}}, {"Pile2", {"TWO SPADES", "SEVEN SPADES"}, 1}},
     .card = "SEVEN SPADES",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "red seven on a face up red eight",
     .table = {{"Pile1", {"EIGHT DIAMONDS"}}, {"Pile2", {"TWO SPADES", "SEVEN HEARTS"}, 1}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "red seven on a black eight not yet turned up",
     .table = {{"Pile1", {"EIGHT CLUBS"}, 1}, {"Pile2", {"TWO SPADES", "SEVEN HEARTS"}, 1}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "red seven on a black nine",
     .table = {{"Pile1", {"NINE CLUBS"}}, {"Waste", {"SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "red seven on a black six",
     .table = {{"Pile1", {"SIX CLUBS"}}, {"Waste", {"SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "back onto its own pile whose top card it fits",
     .table = {{"Pile1", {"EIGHT CLUBS", "SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "card carrying cards above it onto a pile",
     .table = {{"Pile1", {"EIGHT CLUBS"}}, {"Pile2", {"TWO SPADES", "SEVEN HEARTS", "SIX SPADES"}, 1}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "foundation card onto a pile",
     .table = {{"Foundation1", {"ACE HEARTS", "TWO HEARTS", "THREE HEARTS"}}, {"Pile5", {"FOUR SPADES"}}},
     .card = "THREE HEARTS",
     .destination = "Pile5",
     .hold = Hold::LIFTED,
     .expected = true},
};

INSTANTIATE_TEST_SUITE_P(OntoPiles, ValidMoveTest, ::testing::ValuesIn(kPileMoveCases), CaseName);

// An empty foundation takes only an ace, and a filled one only the next rank of its own suit: on
// ACE HEARTS the two of hearts fits, the three of hearts and the two of spades do not. A card that
// carries others is refused even when it would fit by itself, as ACE HEARTS with KING SPADES on it
// shows. Unlike on a pile, dropping a card back on its own foundation is valid, and an ace may
// change to another empty foundation.
const TableCase kFoundationMoveCases[] = {
    {.description = "ace onto an empty foundation",
     .table = {{"Pile1", {"TWO SPADES", "ACE CLUBS"}, 1}},
     .card = "ACE CLUBS",
     .destination = "Foundation3",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "two onto an empty foundation",
     .table = {{"Waste", {"TWO CLUBS"}}},
     .card = "TWO CLUBS",
     .destination = "Foundation3",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "king onto an empty foundation",
     .table = {{"Waste", {"KING CLUBS"}}},
     .card = "KING CLUBS",
     .destination = "Foundation3",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "two of hearts on the ace of hearts",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Waste", {"TWO HEARTS"}}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "two of hearts on the ace of diamonds",
     .table = {{"Foundation1", {"ACE DIAMONDS"}}, {"Waste", {"TWO HEARTS"}}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "two of spades on the ace of hearts",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Waste", {"TWO SPADES"}}},
     .card = "TWO SPADES",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "three of hearts on the ace of hearts",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Waste", {"THREE HEARTS"}}},
     .card = "THREE HEARTS",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "top pile card that fits",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile2", {"FIVE CLUBS", "TWO HEARTS"}, 1}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "pile card carrying a card above it",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile2", {"FIVE CLUBS", "TWO HEARTS", "ACE SPADES"}, 1}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "pile card carrying a card above it onto an empty foundation",
     .table = {{"Pile2", {"ACE HEARTS", "KING SPADES"}}},
     .card = "ACE HEARTS",
     .destination = "Foundation4",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "foundation card dropped back on its own foundation",
     .table = {{"Foundation1", {"ACE HEARTS", "TWO HEARTS"}}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .hold = Hold::LIFTED,
     .expected = true},
    {.description = "foundation card onto another empty foundation",
     .table = {{"Foundation1", {"ACE SPADES"}}},
     .card = "ACE SPADES",
     .destination = "Foundation2",
     .hold = Hold::LIFTED,
     .expected = true},
};

INSTANTIATE_TEST_SUITE_P(OntoFoundations, ValidMoveTest, ::testing::ValuesIn(kFoundationMoveCases), CaseName);

// The move finder asks about cards nobody holds. For a tip those carry the cards above them; the tap and the
// wand move the card alone.
const TableCase kRestingCardCases[] = {
    {.description = "tip of a pile card under another card onto a foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile2", {"FIVE CLUBS", "TWO HEARTS", "ACE SPADES"}, 1}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .type = PlayerMovementType::TIP,
     .expected = false},
    {.description = "tap on a pile card under another card onto a foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile2", {"FIVE CLUBS", "TWO HEARTS", "ACE SPADES"}, 1}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .type = PlayerMovementType::SINGLE_TAP,
     .expected = true},
    {.description = "wand on a hidden pile card under others onto a foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile2", {"TWO HEARTS", "NINE SPADES", "FIVE CLUBS"}, 2}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .type = PlayerMovementType::MAGIC_WAND,
     .expected = true},
    {.description = "wand on a hidden pile card onto a pile",
     .table = {{"Pile1", {"EIGHT CLUBS"}}, {"Pile2", {"SEVEN HEARTS", "NINE SPADES"}, 1}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .type = PlayerMovementType::MAGIC_WAND,
     .expected = true},
    {.description = "tip of a top pile card onto a foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile2", {"FIVE CLUBS", "TWO HEARTS"}, 1}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .type = PlayerMovementType::TIP,
     .expected = true},
    {.description = "tip of the top waste card onto a foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Waste", {"NINE SPADES", "TWO HEARTS"}}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .type = PlayerMovementType::TIP,
     .expected = true},
    {.description = "tip of a pile card under others onto a pile",
     .table = {{"Pile1", {"EIGHT CLUBS"}}, {"Pile2", {"NINE SPADES", "SEVEN HEARTS", "SIX CLUBS"}, 1}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .type = PlayerMovementType::TIP,
     .expected = true},
    {.description = "tip of a pile card onto its own pile",
     .table = {{"Pile2", {"KING SPADES"}}},
     .card = "KING SPADES",
     .destination = "Pile2",
     .type = PlayerMovementType::TIP,
     .expected = false},
};

// The first two rows share one table, with TWO HEARTS under ACE SPADES: as a tip it is refused on
// the foundation because the ace would come along, as a tap it is accepted because it goes alone.
// The wand rows move cards that lie face down, so a hidden face must not count against that type.
// A tip onto a pile may carry cards, as SEVEN HEARTS with SIX CLUBS onto EIGHT CLUBS shows.
INSTANTIATE_TEST_SUITE_P(RestingCards, ValidMoveTest, ::testing::ValuesIn(kRestingCardCases), CaseName);

// The cards are ones that would be legal elsewhere: an ace for an empty foundation, a king for an
// empty pile, SEVEN HEARTS on EIGHT CLUBS for a built pile. The refusals therefore rest on the
// destination, not on rank or colour.
const TableCase kNoMoveCases[] = {
    {.description = "no destination",
     .table = {{"Waste", {"ACE HEARTS"}}},
     .card = "ACE HEARTS",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "onto the empty stock",
     .table = {{"Waste", {"ACE HEARTS"}}},
     .card = "ACE HEARTS",
     .destination = "Stock",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "onto the empty waste",
     .table = {{"Pile1", {"KING HEARTS"}}},
     .card = "KING HEARTS",
     .destination = "Waste",
     .hold = Hold::LIFTED,
     .expected = false},
    {.description = "onto a waste card it would follow on a pile",
     .table = {{"Waste", {"EIGHT CLUBS"}}, {"Pile1", {"SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .destination = "Waste",
     .hold = Hold::LIFTED,
     .expected = false},
};

INSTANTIATE_TEST_SUITE_P(Nowhere, ValidMoveTest, ::testing::ValuesIn(kNoMoveCases), CaseName);

// ---------------------------------------------------------------------------------------------------------
// Moves that get the match somewhere, as the tip search asks about resting cards.

class ScoringMoveTest : public ValidatorTableTest {};

// IsScoringMove takes no movement type, and the scoring rows leave `hold` at its default, so the
// card is asked about where it lies. A move can be legal and still not score.
TEST_P(ScoringMoveTest, CountsOnlyMovesThatMakeProgress) {
  const TableCase& tableCase = GetParam();
  const Card& card = Arrange(tableCase);
  EXPECT_EQ(validator.IsScoringMove(card, SpotNamed(tableCase.destination)), tableCase.expected);
}

// Only the top card of a pile or of the waste scores here. ACE HEARTS under NINE SPADES in the
// waste does not, and neither does a stock card or one on no spot. Moving ACE SPADES from one
// foundation to another is valid for ValidMoveTest but gains nothing, so it does not count as
// progress.
const TableCase kToFoundationScoringCases[] = {
    {.description = "top pile card to a foundation",
     .table = {{"Pile1", {"NINE SPADES", "ACE HEARTS"}, 1}},
     .card = "ACE HEARTS",
     .destination = "Foundation1",
     .expected = true},
    {.description = "pile card under another card to a foundation",
     .table = {{"Foundation1", {"ACE HEARTS"}}, {"Pile1", {"TWO HEARTS", "ACE SPADES"}}},
     .card = "TWO HEARTS",
     .destination = "Foundation1",
     .expected = false},
    {.description = "top waste card to a foundation",
     .table = {{"Waste", {"NINE SPADES", "ACE HEARTS"}}},
     .card = "ACE HEARTS",
     .destination = "Foundation1",
     .expected = true},
    {.description = "waste card under the top one to a foundation",
     .table = {{"Waste", {"ACE HEARTS", "NINE SPADES"}}},
     .card = "ACE HEARTS",
     .destination = "Foundation1",
     .expected = false},
    {.description = "foundation card to another foundation",
     .table = {{"Foundation1", {"ACE SPADES"}}},
     .card = "ACE SPADES",
     .destination = "Foundation2",
     .expected = false},
    {.description = "stock card to a foundation",
     .table = {{"Stock", {"ACE HEARTS"}, 1}},
     .card = "ACE HEARTS",
     .destination = "Foundation1",
     .expected = false},
    {.description = "card on no spot to a foundation",
     .table = {{nullptr, {"ACE HEARTS"}}},
     .card = "ACE HEARTS",
     .destination = "Foundation1",
     .expected = false},
};

INSTANTIATE_TEST_SUITE_P(ToFoundations, ScoringMoveTest, ::testing::ValuesIn(kToFoundationScoringCases),
                         CaseName);

// A waste card scores when the pile takes it. A pile card scores when its leaving uncovers a face
// down card or frees a pile: QUEEN HEARTS with JACK SPADES onto KING CLUBS empties Pile1. KING
// HEARTS going from the bottom of one pile to an empty one only swaps which pile is empty, and
// SEVEN CLUBS going from one red eight to the other uncovers a card already face up, so neither
// scores. Taking a card back from a foundation does not score either.
const TableCase kToPileScoringCases[] = {
    {.description = "waste card onto a built pile",
     .table = {{"Pile1", {"EIGHT CLUBS"}}, {"Waste", {"SEVEN HEARTS"}}},
     .card = "SEVEN HEARTS",
     .destination = "Pile1",
     .expected = true},
    {.description = "waste king onto an empty pile",
     .table = {{"Waste", {"KING HEARTS"}}},
     .card = "KING HEARTS",
     .destination = "Pile1",
     .expected = true},
    {.description = "bottom pile card with the cards above it onto a built pile",
     .table = {{"Pile1", {"QUEEN HEARTS", "JACK SPADES"}}, {"Pile2", {"KING CLUBS"}}},
     .card = "QUEEN HEARTS",
     .destination = "Pile2",
     .expected = true},
    {.description = "bottom pile king onto an empty pile",
     .table = {{"Pile1", {"KING HEARTS", "QUEEN SPADES"}}},
     .card = "KING HEARTS",
     .destination = "Pile2",
     .expected = false},
    {.description = "pile card lying on a face down card",
     .table = {{"Pile1", {"TWO SPADES", "THREE SPADES", "SEVEN HEARTS"}, 2}, {"Pile2", {"EIGHT CLUBS"}}},
     .card = "SEVEN HEARTS",
     .destination = "Pile2",
     .expected = true},
    {.description = "pile card lying on a face up card",
     .table = {{"Pile1", {"NINE SPADES", "EIGHT DIAMONDS", "SEVEN CLUBS"}, 1}, {"Pile2", {"EIGHT HEARTS"}}},
     .card = "SEVEN CLUBS",
     .destination = "Pile2",
     .expected = false},
    {.description = "foundation card back onto a pile",
     .table = {{"Foundation1", {"ACE HEARTS", "TWO HEARTS"}}, {"Pile1", {"THREE SPADES"}}},
     .card = "TWO HEARTS",
     .destination = "Pile1",
     .expected = false},
    {.description = "stock card onto a pile",
     .table = {{"Stock", {"KING HEARTS"}, 1}},
     .card = "KING HEARTS",
     .destination = "Pile1",
     .expected = false},
    {.description = "card on no spot onto a pile",
     .table = {{nullptr, {"KING HEARTS"}}},
     .card = "KING HEARTS",
     .destination = "Pile1",
     .expected = false},
};

INSTANTIATE_TEST_SUITE_P(ToPiles, ScoringMoveTest, ::testing::ValuesIn(kToPileScoringCases), CaseName);

// The stock and the waste do not count as progress even for an ace that would score on a
// foundation, and a null destination has to be answered with false. The last row leaves
// `destination` out to get that null.
const TableCase kNoScoringDestinationCases[] = {
    {.description = "waste card to the stock",
     .table = {{"Waste", {"ACE HEARTS"}}},
     .card = "ACE HEARTS",
     .destination = "Stock",
     .expected = false},
    {.description = "pile card to the waste",
     .table = {{"Pile1", {"NINE SPADES", "ACE HEARTS"}, 1}},
     .card = "ACE HEARTS",
     .destination = "Waste",
     .expected = false},
    {.description = "pile card to no destination",
     .table = {{"Pile1", {"NINE SPADES", "ACE HEARTS"}, 1}},
     .card = "ACE HEARTS",
     .expected = false},
};

// ValidMoveTest has an instantiation called Nowhere as well; the name has to be unique only within
// one suite.
INSTANTIATE_TEST_SUITE_P(Nowhere, ScoringMoveTest, ::testing::ValuesIn(kNoScoringDestinationCases), CaseName);

}  // namespace
}  // namespace game::testing
