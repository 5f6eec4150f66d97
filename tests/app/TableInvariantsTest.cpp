/*
 * Tests the two finders that scenarios use to judge a table: TableFaults looks at the live cards,
 * StoredSnapshotFaults compares them with the saved match. Sound tables, freshly dealt or played
 * through the stock, must give no fault lines. Then each broken case damages a fresh deal in one
 * way and returns the text that its finder must report. The text is built at run time because the
 * cards involved depend on the deal. Other fault lines may appear beside the expected one, since
 * one break can upset several rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/CardSuitColor.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/TableInvariants.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using FaultFinder = std::vector<std::string> (*)(const scene::TableHandles&);

// The whole app on the headless runtime, dealing its first match.
class DealtTable {
 public:
  DealtTable() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")) {}

  VelmoraApp& App() { return app_; }
  const scene::TableHandles& Table() const { return app_.Table(); }
  // Gives a mutable table even from a const DealtTable, which is how the cases reach in to break
  // it.
  game::TableSpots& Spots() const { return *app_.Table().tableSpots; }
  game::Card& CardNamed(game::CardValue value, game::CardSuit suit) const {
    return Table().deck->GetCardByName(game::Card::FormatCardLabel(value, suit));
  }

 private:
  // Declared before app_ because the app's options are built from its path, and so that the folder
  // is removed only after the app has ended.
  engine::TemporaryFolder folder_;
  VelmoraApp app_;
};

std::string NameOf(const game::TableSpot& spot) { return spot.Object().Name(); }

// Stores the table as it is now, with `edit` applied to the stored copy only.
void StoreEditedSnapshot(const DealtTable& table,
                         const std::function<void(std::vector<game::TableSpotData>&)>& edit) {
  // Take yields plain data, so the edit cannot touch the cards on the table.
  std::vector<game::TableSpotData> spots = game::TableSnapshot::Take(table.Spots());
  edit(spots);
  // Replaces the match saved by the game. The seed is that of the live deal and the other values
  // are fixed, so the edited spots are what a case is about.
  game::Preferences::SaveGame(spots, game::DrawMode::ONE, false, 0, 0, "00:00", 0, game::Deck::GameSeed());
}

// Every test starts from the first deal at rest.
template <class TestKind>
class OnADealtTable : public TestKind {
 protected:
  void SetUp() override { ASSERT_TRUE(scenario::PlayFromMainScreen(table_.App())); }

  // GoogleTest builds a new fixture for each test, so a table broken by one case is never seen by
  // the next.
  DealtTable table_;
};

using TableInvariantsTest = OnADealtTable<::testing::Test>;

TEST_F(TableInvariantsTest, ADealtTableHolds) {
  EXPECT_THAT(scenario::TableFaults(table_.Table()), IsEmpty());
  EXPECT_THAT(scenario::StoredSnapshotFaults(table_.Table()), IsEmpty());
}

// The waste fans its cards out and a recycle turns them all back: both must keep the table whole and saved.
TEST_F(TableInvariantsTest, ATablePlayedThroughTheWholeStockAndARecycleHolds) {
  // Counted before the loop, as the stock shrinks with each draw. With 24 cards left after the
  // deal, 24 single draws empty the stock and the 25th recycles the waste.
  const int draws = static_cast<int>(table_.Spots().stock->GetAllAttachedCards().size()) + 1;
  for (int draw = 0; draw < draws; ++draw) {
    table_.Spots().stock->OnBuyCard();
    // The finders judge a table at rest; cards still on their way would not be where the rules
    // expect them.
    ASSERT_TRUE(scenario::WaitUntilAtRest(table_.App())) << "draw " << draw;
    // Fatal, so the first draw that breaks the table is the one named and later draws add no
    // noise.
    ASSERT_THAT(scenario::TableFaults(table_.Table()), IsEmpty()) << "draw " << draw;
    ASSERT_THAT(scenario::StoredSnapshotFaults(table_.Table()), IsEmpty()) << "draw " << draw;
  }
  // Empty only if the last draw was the recycle, which shows that the loop did reach it.
  EXPECT_TRUE(table_.Spots().waste->GetAllAttachedCards().empty());
}

// One way to break a dealt table, the finder that must notice it, and the fault line it breaks the table for.
struct BrokenTableCase {
  const char* name;
  // Selects which of the two checks the case is aimed at, the live table or the stored match.
  FaultFinder findFaults;
  // Breaks the table and returns a part of the expected fault line.
  std::function<std::string(DealtTable&)> breakTable;
};

void PrintTo(const BrokenTableCase& brokenCase, std::ostream* out) { *out << brokenCase.name; }

using BrokenTableTest = OnADealtTable<::testing::TestWithParam<BrokenTableCase>>;

TEST_P(BrokenTableTest, TheFaultIsFoundAndNamed) {
  // The break must come first: it changes the table the finder looks at and also supplies the text
  // to look for.
  const std::string expectedFault = GetParam().breakTable(table_);
  EXPECT_THAT(GetParam().findFaults(table_.Table()), Contains(HasSubstr(expectedFault)));
}

const BrokenTableCase BROKEN_TABLES[] = {
    {"CardMovedOntoASecondSpotByHand", scenario::TableFaults,
     [](DealtTable& table) {
       game::Pile& from = *table.Spots().piles[6];
       game::Pile& onto = *table.Spots().piles[0];
       game::Card& card = *from.GetAllAttachedCards().front();
       // Only the transform's parent changes. The card still names its old pile as its spot, and
       // that disagreement is the fault.
       card.GetTransform().SetParent(&onto.GetTransform(), true);
       return card.ToString() + " lies on " + NameOf(onto) + " but names " + NameOf(from) + " as its spot";
     }},
    {"CardLeftHangingOnAnotherCard", scenario::TableFaults,
     [](DealtTable& table) {
       const std::vector<game::Card*> cards = table.Spots().piles[6]->GetAllAttachedCards();
       // The pile's top card becomes a child of its bottom card instead of the pile itself.
       cards.back()->GetTransform().SetParent(&cards.front()->GetTransform(), true);
       return cards.back()->ToString() + " hangs on " + cards.front()->Object().Name();
     }},
    {"CardOffTheTable", scenario::TableFaults,
     [](DealtTable& table) {
       game::Pile& pile = *table.Spots().piles[3];
       game::Card& card = *pile.GetTopCard();
       // The card is detached and attached nowhere else, so no spot holds it.
       pile.DettachCard(card);
       return card.ToString() + " lies on no spot";
     }},
    {"OrdersBroken", scenario::TableFaults,
     [](DealtTable& table) {
       game::Card& top = *table.Spots().piles[6]->GetTopCard();
       // Orders count from 0 at the bottom, so the seventh card of this pile should have order 6;
       // 3 belongs to the fourth.
       top.SetOrder(3);
       return NameOf(*table.Spots().piles[6]) + ": " + top.ToString() +
              ", card 7 from the bottom, has order 3";
     }},
    {"FaceUpStockCard", scenario::TableFaults,
     [](DealtTable& table) {
       game::Card& card = *table.Spots().stock->GetTopCard();
       // Stock cards must lie face down, so turning the top one is enough.
       card.FlipUp();
       return NameOf(*table.Spots().stock) + ": " + card.ToString() + " lies face up";
     }},
    {"FaceDownWasteCard", scenario::TableFaults,
     [](DealtTable& table) {
       table.Spots().stock->OnBuyCard();
       // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and this
       // one returns the fault text.
       EXPECT_TRUE(scenario::WaitUntilAtRest(table.App()));
       game::Card& card = *table.Spots().waste->GetTopCard();
       card.FlipDown();
       return NameOf(*table.Spots().waste) + ": " + card.ToString() + " lies face down";
     }},
    {"FaceDownCardOnAFaceUpOne", scenario::TableFaults,
     [](DealtTable& table) {
       game::Pile& pile = *table.Spots().piles[6];
       // Taken before the attach, after which the pile's top card would be the face-down one.
       game::Card& faceUp = *pile.GetTopCard();
       game::Card& faceDown = *table.Spots().stock->GetTopCard();
       pile.AttachCard(faceDown, true);
       return faceDown.ToString() + " lies face down on the face-up " + faceUp.ToString();
     }},
    {"FaceDownPileTop", scenario::TableFaults,
     [](DealtTable& table) {
       game::Card& top = *table.Spots().piles[2]->GetTopCard();
       // No card is added or removed, so the flipped card is still the top, which a pile must show
       // face up.
       top.FlipDown();
       return "its top card " + top.ToString() + " lies face down";
     }},
    {"FoundationOfTwoSuits", scenario::TableFaults,
     [](DealtTable& table) {
       game::Foundation& foundation = *table.Spots().foundations[0];
       // The ranks run correctly from ace to two, so the suit is what is wrong. The ace goes first
       // because the bottom card decides which suit the foundation is for.
       for (game::Card* card : {&table.CardNamed(game::CardValue::ACE, game::CardSuit::SPADES),
                                &table.CardNamed(game::CardValue::TWO, game::CardSuit::HEARTS)}) {
         card->FlipUp();
         foundation.AttachCard(*card, true);
       }
       return NameOf(foundation) + ": TWO HEARTS lies on a foundation of SPADES";
     }},
    {"FoundationNotFromTheAce", scenario::TableFaults,
     [](DealtTable& table) {
       game::Foundation& foundation = *table.Spots().foundations[1];
       game::Card& two = table.CardNamed(game::CardValue::TWO, game::CardSuit::CLUBS);
       // Turned face up first, so that the missing ace is the point of the case and not the way
       // the card faces.
       two.FlipUp();
       foundation.AttachCard(two, true);
       return NameOf(foundation) + ": card 1 from the bottom is TWO CLUBS where the ACE belongs";
     }},
    {"BrokenRun", scenario::TableFaults,
     [](DealtTable& table) {
       game::Pile& pile = *table.Spots().piles[0];
       const game::Card& top = *pile.GetTopCard();
       // A card of the top card's own colour never continues its run.
       for (game::Card* card : table.Spots().stock->GetAllAttachedCards()) {
         // Runs alternate in colour, so a card of the other colour might happen to fit; one of the
         // same colour cannot, whatever its rank.
         if (game::SuitColorOf(card->Suit) != game::SuitColorOf(top.Suit)) continue;
         card->FlipUp();
         pile.AttachCard(*card, true);
         // Returns straight after the attach, so the loop does not go on over a stock that has
         // just lost a card.
         return card->ToString() + " lies on " + top.ToString();
       }
       // Reached only if no stock card has the colour. The failure is recorded without leaving the
       // function, which still has to return a string.
       ADD_FAILURE() << "the stock holds no card of " << top.ToString() << "'s colour";
       return std::string("no broken run");
     }},
    {"StoredMatchMissing", scenario::StoredSnapshotFaults,
     [](DealtTable&) {
       game::Preferences::ClearSavedGame();
       return std::string("no stored match");
     }},
    {"StoredMatchTheGameWouldRefuse", scenario::StoredSnapshotFaults,
     [](DealtTable& table) {
       // One card is dropped from the stored stock while the table stays whole.
       StoreEditedSnapshot(table,
                           [](std::vector<game::TableSpotData>& spots) { spots.front().cards.pop_back(); });
       // Only the start of the line is expected, so the case does not depend on the reason given
       // after the colon.
       return std::string("the stored match would not be resumed: ");
     }},
    {"StoredCardFacesTheOtherWay", scenario::StoredSnapshotFaults,
     [](DealtTable& table) {
       StoreEditedSnapshot(table, [](std::vector<game::TableSpotData>& spots) {
         // The last stored card of the first spot is the stock's top card, which lies face down on
         // the table.
         spots.front().cards.back().isFacedUp = true;
       });
       const game::Stock& stock = *table.Spots().stock;
       const std::size_t count = stock.GetAllAttachedCards().size();
       // Position counts from 1 and order from 0: with 24 cards in the stock this is card 24 with
       // order 23.
       return NameOf(stock) + ", card " + std::to_string(count) + " from the bottom: stored as " +
              stock.GetTopCard()->ToString() + " (order " + std::to_string(count - 1) + ", face up)";
     }},
    {"StoredCardsSwappedBetweenSpots", scenario::StoredSnapshotFaults,
     [](DealtTable& table) {
       // The snapshot lists the stock first and the first pile third.
       StoreEditedSnapshot(table, [](std::vector<game::TableSpotData>& spots) {
         // Only the names change places. Order and facing stay with the slot, so the stock's
         // bottom entry is still order 0 and face down but names the first pile's card.
         std::swap(spots[0].cards.front().name, spots[2].cards.front().name);
       });
       // The first pile is dealt a single card, so its top card is also the front one that was
       // swapped.
       return NameOf(*table.Spots().stock) + ", card 1 from the bottom: stored as " +
              table.Spots().piles[0]->GetTopCard()->ToString() + " (order 0, face down)";
     }},
    {"TableChangedAfterTheSave", scenario::StoredSnapshotFaults,
     [](DealtTable& table) {
       game::Card& card = *table.Spots().piles[4]->GetAllAttachedCards().front();
       // The bottom card of the fifth pile is dealt and saved face down. Turning it on the table
       // alone leaves the stored match out of date.
       card.FlipUp();
       return NameOf(*table.Spots().piles[4]) + ", card 1 from the bottom: stored as " + card.ToString() +
              " (order 0, face down), on the table " + card.ToString() + " (order 0, face up)";
     }},
};

// Each case becomes a test named after its name field, so a failure tells which kind of break went
// unnoticed.
INSTANTIATE_TEST_SUITE_P(EachKindOfFault, BrokenTableTest, ::testing::ValuesIn(BROKEN_TABLES),
                         [](const ::testing::TestParamInfo<BrokenTableCase>& info) {
                           return info.param.name;
                         });

}  // namespace
