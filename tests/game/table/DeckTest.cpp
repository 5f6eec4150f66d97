/*
 * Checks the deck through a table built by the shared fixture: how its 52 cards are ordered,
 * shuffled, looked up and gathered back. One sequence of labels, suit by suit and rank by rank,
 * serves as the reference that the built, shuffled and re-sorted orders are compared with. The
 * game seed and the random generator are reached through static calls, so tests that depend on
 * either set it first rather than rely on what ran before.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Pile.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// Copies the labels out, so a result taken before a later shuffle keeps its order although the
// deck rearranges its own array.
std::vector<std::string> Names(const std::vector<Card*>& cards) {
  std::vector<std::string> names;
  for (const Card* card : cards) names.push_back(card->Object().Name());
  return names;
}

// The suit is the outer loop, so a card's index is (suit - 1) * 13 + (rank - 1): suit 2 with rank
// 10 gives 13 + 9 = 22, the TEN HEARTS.
std::vector<std::string> CanonicalNames() {
  std::vector<std::string> names;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      names.push_back(Card::FormatCardLabel(static_cast<CardValue>(rank), static_cast<CardSuit>(suit)));
    }
  }
  return names;
}

using DeckTest = TableFixture;

TEST_F(DeckTest, IsBuiltInCanonicalOrderWithLabelsAsNamesAndOrdersAsIndices) {
  const std::vector<Card*>& cards = table.deck->GetAllCards();
  ASSERT_EQ(cards.size(), 52u);
  EXPECT_EQ(Names(cards), CanonicalNames());
  EXPECT_EQ(cards[0]->ToString(), "ACE SPADES");
  EXPECT_EQ(cards[22]->ToString(), "TEN HEARTS");
  EXPECT_EQ(cards[37]->ToString(), "QUEEN CLUBS");
  EXPECT_EQ(cards[51]->ToString(), "KING DIAMONDS");
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(cards[i]->Order(), i);
    // Each card lies 0.025 further towards negative z than the one before, so index 51 sits at
    // -1.275.
    EXPECT_FLOAT_EQ(cards[i]->GetTransform().Position().z, -0.025f * static_cast<float>(i));
    // Addresses are compared, so the parent must be this very deck object and not an equal one.
    EXPECT_EQ(&cards[i]->GetTransform().Parent()->Object(), &table.deck->Object());
  }
}

TEST_F(DeckTest, SuitColourFollowsTheSuit) {
  struct Case {
    const char* card;
    CardSuitColor color;
  } const cases[] = {{"ACE SPADES", CardSuitColor::BLACK},
                     {"ACE HEARTS", CardSuitColor::RED},
                     {"ACE CLUBS", CardSuitColor::BLACK},
                     {"ACE DIAMONDS", CardSuitColor::RED}};
  for (const Case& c : cases) EXPECT_EQ(CardNamed(c.card).SuitColor, c.color) << c.card;
}

// The order may depend on the seed alone: a shuffle that started from the current arrangement, or
// drew on without reseeding, would give a different second deal.
TEST_F(DeckTest, TheSameSeedDealsTheSameOrderWhateverCameBefore) {
  Deck::SetGameSeed(424242);
  const std::vector<std::string> first = Names(table.deck->Shuffle());

  // Disturb the deck's order and the shared generator before shuffling again with the same seed.
  Deck::SetGameSeed(7);
  table.deck->Shuffle();
  for (int i = 0; i < 17; ++i) engine::Random::Range(0, 100);
  Deck::SetGameSeed(424242);
  const std::vector<std::string> second = Names(table.deck->Shuffle());

  EXPECT_EQ(first, second);
  EXPECT_NE(first, CanonicalNames());
  Deck::SetGameSeed(424243);
  EXPECT_NE(Names(table.deck->Shuffle()), first);
}

TEST_F(DeckTest, ShuffleReturnsTheDecksArrayWithOrdersAndDepthsByIndex) {
  Deck::SetGameSeed(99);
  const std::vector<Card*>& shuffled = table.deck->Shuffle();
  // Shuffle returns a reference to the deck's own array, so a caller that keeps it sees later
  // reorderings too.
  EXPECT_EQ(&shuffled, &table.deck->GetAllCards());
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(shuffled[i]->Order(), i);
    EXPECT_FLOAT_EQ(shuffled[i]->GetTransform().Position().z, -0.025f * static_cast<float>(i));
  }
  // Sorting by value restores the canonical sequence from any shuffle.
  EXPECT_EQ(Names(table.deck->GetAllCardsOrderedByValue()), CanonicalNames());
}

TEST_F(DeckTest, ShuffleLogsTheSeed) {
  Deck::SetGameSeed(1234567);
  table.deck->Shuffle();
  EXPECT_TRUE(engine::Log::Contains("Shuffling with gameseed: 1234567"));
}

TEST_F(DeckTest, OnlyAPositiveChosenSeedReplacesTheGameSeed) {
  struct Case {
    int chosen;
    int expectedSeed;
  } const cases[] = {{0, 555}, {-3, 555}, {std::numeric_limits<int>::min(), 555}, {1, 1}, {8080, 8080}};
  Deck::SetGameSeed(555);
  const std::vector<std::string> dealOf555 = Names(table.deck->Shuffle());
  for (const Case& c : cases) {
    // Set again in each round, so that a seed left by the previous case cannot decide this one.
    Deck::SetGameSeed(555);
    Deck::SetChoosenGameSeed(c.chosen);
    const std::vector<std::string> deal = Names(table.deck->Shuffle());
    EXPECT_EQ(Deck::GameSeed(), c.expectedSeed) << "chosen " << c.chosen;
    // Tests both directions: the deal must equal that of 555 when the seed stayed, and differ from
    // it when the choice replaced the seed.
    EXPECT_EQ(deal == dealOf555, c.expectedSeed == 555) << "chosen " << c.chosen;
  }
}

TEST_F(DeckTest, GameSeedIsDrawnFromTheSharedGeneratorWithinRange) {
  engine::Random::InitState(31337);
  const int expected = engine::Random::Range(1, std::numeric_limits<int>::max());
  // Rewinds the generator, so the seed drawn next must be the same first draw that gave the
  // expected value.
  engine::Random::InitState(31337);
  Deck::GenerateGameSeed();
  EXPECT_EQ(Deck::GameSeed(), expected);
  for (int i = 0; i < 200; ++i) {
    Deck::GenerateGameSeed();
    EXPECT_GE(Deck::GameSeed(), 1);
    // One below the maximum handed to Range above, which makes that upper bound exclusive.
    EXPECT_LE(Deck::GameSeed(), 2147483646);
  }
}

TEST_F(DeckTest, FindsEveryCardByItsLabelAndNoCopy) {
  for (const std::string& name : CanonicalNames()) EXPECT_EQ(CardNamed(name).ToString(), name);
  Card& ace = CardNamed("ACE SPADES");
  EXPECT_EQ(ace.Value, CardValue::ACE);
  EXPECT_EQ(ace.Suit, CardSuit::SPADES);
  // A clone gets a prefixed name and stays out of the lookup, which also respects case; both
  // failed lookups throw rather than return null.
  Card& copy = ace.Clone();
  EXPECT_EQ(copy.Object().Name(), "[FAKE] ACE SPADES");
  EXPECT_THROW(table.deck->GetCardByName("[FAKE] ACE SPADES"), std::out_of_range);
  EXPECT_THROW(table.deck->GetCardByName("ace spades"), std::out_of_range);
}

// The table is disturbed in several ways first: one card face down and one face up on a pile, and
// a king turned up and faded to 0.3. Clear has to undo all of it.
TEST_F(DeckTest, ClearGathersEveryCardFaceDownUnattachedUnderTheDeck) {
  Lay(PileAt(0), {"ACE SPADES", "TWO HEARTS"}, 1);
  CardNamed("KING CLUBS").FlipUp();
  CardNamed("KING CLUBS").SetFaceAlpha(0.3f);
  table.deck->Clear();
  const std::vector<Card*>& cards = table.deck->GetAllCards();
  for (int i = 0; i < 52; ++i) {
    const Card& card = *cards[i];
    EXPECT_FALSE(card.IsFacedUp()) << card.ToString();
    EXPECT_EQ(card.GetTableSpot(), nullptr) << card.ToString();
    EXPECT_EQ(&card.GetTransform().Parent()->Object(), &table.deck->Object());
    EXPECT_EQ(card.Order(), i);
    EXPECT_FLOAT_EQ(card.FaceAlpha(), 1.0f);
    const glm::vec3 position = card.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, Deck::DeckCenter.x);
    EXPECT_FLOAT_EQ(position.y, Deck::DeckCenter.y);
    EXPECT_FLOAT_EQ(position.z, Deck::DeckCenter.z - 0.025f * static_cast<float>(i));
  }
  // The link is cut on both sides: the cards name no spot, and the pile no longer lists them.
  EXPECT_TRUE(PileAt(0).GetAllAttachedCards().empty());
}

TEST_F(DeckTest, ClearStopsACardInFlight) {
  Card& card = CardNamed("FIVE HEARTS");
  PileAt(3).SendCardToMe(card, PlayerMovementType::NONE, nullptr, 0.0f, nullptr);
  Frames(3);
  table.deck->Clear();
  // Gives a motion that survived Clear the time to carry the card away or attach it to the pile.
  Frames(20);
  EXPECT_EQ(card.GetTableSpot(), nullptr);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().y, Deck::DeckCenter.y);
}

TEST_F(DeckTest, DetachedCardsAreThoseDirectlyUnderTheDeck) {
  EXPECT_TRUE(table.deck->AreThereDettachedCards());
  // Walks a copy of the pointer array, so the loop does not depend on what attaching does to the
  // deck's own.
  for (Card* card : std::vector<Card*>(table.deck->GetAllCards())) PileAt(0).AttachCard(*card, true);
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
  PileAt(0).DettachCard(CardNamed("SIX CLUBS"));
  EXPECT_TRUE(PileAt(0).AreThereDettachedCards());
}

TEST_F(DeckTest, SetCardToTopLayerLeavesTheCardAboveEveryIndex) {
  Card& queen = CardNamed("QUEEN HEARTS");
  table.deck->SetCardToTopLayer(queen);
  // The highest index is 51, so order 53 lies above them all, at z -1.325; the other cards keep
  // their orders.
  EXPECT_EQ(queen.Order(), 53);
  EXPECT_FLOAT_EQ(queen.GetTransform().Position().z, -53 * 0.025f);
  EXPECT_EQ(CardNamed("ACE SPADES").Order(), 0);
  EXPECT_EQ(CardNamed("KING DIAMONDS").Order(), 51);
}

TEST_F(DeckTest, ToStringListsTheLabelsInArrayOrder) {
  const std::string text = table.deck->ToString();
  EXPECT_EQ(text.substr(0, 11), "ACE SPADES\n");
  // The label has 13 characters and its newline makes 14, so the last line ends in a newline as
  // well.
  EXPECT_EQ(text.substr(text.size() - 14), "KING DIAMONDS\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 52);
}

}  // namespace
}  // namespace game::testing
