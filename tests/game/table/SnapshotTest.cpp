/*
 * Checks that a table can be turned into a snapshot, stored, read back through the validator and
 * laid out again. The fixture brings a seeded deal to a mid-game state, and Places() records where
 * every attached card lies, so tables can be compared before and after. Restoring must either
 * reproduce the table at once or refuse the data and leave the table untouched. The card counts
 * expected below follow from the moves made in the fixture's constructor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/settings/CardLabels.h"
#include "game/settings/Preferences.h"
#include "game/settings/SavedGameValidator.h"
#include "game/table/TableSnapshot.h"
#include "scene/DealFreshTable.h"
#include "tests/game/table/StockWasteFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Where a card lies and how, by card name.
struct CardPlace {
  // Spot, order and face are compared exactly, the position within a small tolerance.
  std::string spot;
  int order = 0;
  bool faceUp = false;
  glm::vec3 position{0.0f};
};

using TablePlaces = std::map<std::string, CardPlace>;

// A dealt match a few moves in: draws of three, a waste card on a pile, and a pile card on a foundation
// that uncovered the card under it.
class SnapshotTest : public StockWasteFixture {
 protected:
  // The deal leaves 24 cards in the stock and 1 to 7 on the piles. Three draws of three move nine
  // cards to the waste, one of which goes on to Pile1, and Pile7 gives its top card to
  // Foundation1.
  SnapshotTest() {
    Deal(20240611);
    UseDrawMode(DrawMode::THREE);
    for (int draw = 0; draw < 3; ++draw) {
      GetStock().OnBuyCard();
      // A draw of three needs 22 frames to land, and the stock ignores taps until then, so a
      // shorter wait would lose the next draw.
      Frames(30);
    }
    Send(*GetWaste().GetTopCard(), PileAt(0));
    Send(*PileAt(6).GetTopCard(), FoundationAt(0));
    // Leaves time for both cards to land and for the uncovered card on Pile7 to finish turning; a
    // snapshot taken mid-flip would not see it face up.
    Frames(60);
  }

  void Deal(int seed) {
    // The seed has to be set before the deal that uses it.
    Deck::SetChoosenGameSeed(seed);
    bool dealt = false;
    scene::DealFreshTable(table, [&dealt] { dealt = true; });
    // The deal reports its end through the callback. The limit of 1200 frames, 20 s of game time,
    // keeps a deal that does not finish from hanging the test.
    for (int frame = 0; frame < 1200 && !dealt; ++frame) Frames(1);
    ASSERT_TRUE(dealt);
  }

  void Send(Card& card, TableSpot& to) {
    // The spot is read before the detach, because the send needs it as the place the card came
    // from. Nothing here asks whether the move is allowed by the rules.
    TableSpot& from = *card.GetTableSpot();
    from.DettachCard(card);
    to.SendCardToMe(card, PlayerMovementType::DRAG_AND_DROP, &from, 0.0f, nullptr);
  }

  TablePlaces Places() const {
    TablePlaces places;
    for (const TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
      for (const Card* card : spot->GetAllAttachedCards()) {
        // Keyed by card name, so a card attached to two spots would take up one entry and show as
        // a wrong size or place.
        places[card->ToString()] = {spot->Object().Name(), card->Order(), card->IsFacedUp(),
                                    card->GetTransform().Position()};
      }
    }
    return places;
  }

  static void ExpectSame(const TablePlaces& actual, const TablePlaces& expected) {
    // Equal sizes, plus every expected name being found, mean that both tables hold the same
    // cards. The checks also stop before at() could throw on a missing name.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, place] : expected) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(actual.contains(name));
      const CardPlace& found = actual.at(name);
      EXPECT_EQ(found.spot, place.spot);
      EXPECT_EQ(found.order, place.order);
      EXPECT_EQ(found.faceUp, place.faceUp);
      EXPECT_NEAR(found.position.x, place.position.x, 1e-4f);
      EXPECT_NEAR(found.position.y, place.position.y, 1e-4f);
      EXPECT_NEAR(found.position.z, place.position.z, 1e-4f);
    }
  }

  // Fills in the elapsed time and the spots and leaves the other fields at their defaults.
  SavedGame Snapshot() const {
    SavedGame savedGame;
    savedGame.TimeElapsed = "03:07";
    savedGame.TableSpotsData = TableSnapshot::Take(*table.tableSpots);
    return savedGame;
  }

  static SavedGameValidator Validator() {
    static const std::vector<std::string> spotNames = {
        "Stock", "Waste", "Pile1",       "Pile2",       "Pile3",       "Pile4",      "Pile5",
        "Pile6", "Pile7", "Foundation1", "Foundation2", "Foundation3", "Foundation4"};
    return SavedGameValidator(spotNames, CardLabels::All());
  }
};

TEST_F(SnapshotTest, TheSnapshotListsThirteenSpotsWithAllFiftyTwoCardsAsTheyLie) {
  const std::vector<TableSpotData> spots = TableSnapshot::Take(*table.tableSpots);
  std::vector<std::string> names;
  for (const TableSpotData& spot : spots) names.push_back(spot.name);
  EXPECT_THAT(names, ElementsAre("Stock", "Waste", "Pile1", "Pile2", "Pile3", "Pile4", "Pile5", "Pile6",
                                 "Pile7", "Foundation1", "Foundation2", "Foundation3", "Foundation4"));
  const std::size_t total =
      std::accumulate(spots.begin(), spots.end(), std::size_t{0},
                      [](std::size_t sum, const TableSpotData& spot) { return sum + spot.cards.size(); });
  EXPECT_EQ(total, 52u);
  // Stock 24 - 9 = 15, waste 9 - 1 = 8, Pile1 1 + 1 = 2, Pile7 7 - 1 = 6 and Foundation1 1. With
  // the 20 cards on Pile2 to Pile6 that makes 52.
  EXPECT_EQ(spots[0].cards.size(), 15u);
  EXPECT_EQ(spots[1].cards.size(), 8u);
  EXPECT_EQ(spots[2].cards.size(), 2u);
  EXPECT_EQ(spots[8].cards.size(), 6u);
  EXPECT_EQ(spots[9].cards.size(), 1u);

  const TablePlaces live = Places();
  for (const TableSpotData& spot : spots) {
    for (std::size_t i = 0; i < spot.cards.size(); ++i) {
      const CardData& card = spot.cards[i];
      SCOPED_TRACE(card.name);
      EXPECT_EQ(live.at(card.name).spot, spot.name);
      // Within a spot the cards are listed from the bottom up, so the index and the stored order
      // must agree.
      EXPECT_EQ(card.order, static_cast<int>(i));
      EXPECT_EQ(card.isFacedUp, live.at(card.name).faceUp);
    }
  }
  EXPECT_TRUE(spots[8].cards.back().isFacedUp) << "the card the move uncovered";
}

TEST_F(SnapshotTest, TheStoredSnapshotReadsBackWhole) {
  // Score, movements, wand clicks and seed are all different numbers, so two values swapped on the
  // way to storage or back would be noticed.
  TableSnapshot::Save(*table.tableSpots, DrawMode::THREE, true, 115, 6, "01:02:05", 1, 20240611);
  const std::optional<SavedGame> stored = Preferences::GetSavedGame(Validator());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->TableSpotsData, TableSnapshot::Take(*table.tableSpots));
  EXPECT_EQ(stored->DrawMode, DrawMode::THREE);
  EXPECT_TRUE(stored->VegasMode);
  EXPECT_EQ(stored->Score, 115);
  EXPECT_EQ(stored->Movements, 6);
  EXPECT_EQ(stored->TimeElapsed, "01:02:05");
  EXPECT_EQ(stored->MagicWandClicks, 1);
  EXPECT_EQ(stored->GameSeed, 20240611);
}

TEST_F(SnapshotTest, ARestoredTableIsTheTableThatWasSaved) {
  const TablePlaces saved = Places();
  TableSnapshot::Save(*table.tableSpots, DrawMode::THREE, false, 0, 0, "00:41", 0, 20240611);
  // Another deal and a draw put the table in a different state, so the restore has real work to do
  // and cannot pass by leaving things alone.
  Deal(7);
  GetStock().OnBuyCard();
  Frames(30);
  const std::optional<SavedGame> stored = Preferences::GetSavedGame(Validator());
  ASSERT_TRUE(stored.has_value());

  EXPECT_TRUE(TableSnapshot::Restore(*stored, *table.deck, *table.tableSpots));
  // Compared before any frame has run: the restore must place the cards directly instead of flying
  // them there.
  ExpectSame(Places(), saved);
  // Nothing is left to play out: the table is set as it stands.
  Frames(30);
  ExpectSame(Places(), saved);
}

TEST_F(SnapshotTest, ASnapshotTheTableCannotHoldIsRefusedAndTheTableIsLeftAsItWas) {
  struct Case {
    // Each entry damages a fresh snapshot in one way. Copying a Pile3 name over a Pile2 card keeps
    // the total at 52, so counting cards would not reveal it. Index 12 is the empty Foundation4,
    // so storing it twice repeats a spot without repeating any card.
    const char* name;
    void (*damage)(SavedGame&);
  } const cases[] = {
      {"an unknown spot", [](SavedGame& s) { s.TableSpotsData[2].name = "Pile8"; }},
      {"an unknown card", [](SavedGame& s) { s.TableSpotsData[0].cards[0].name = "ELEVEN SPADES"; }},
      {"a card placed twice",
       [](SavedGame& s) { s.TableSpotsData[3].cards[0].name = s.TableSpotsData[4].cards[0].name; }},
      {"a card left out", [](SavedGame& s) { s.TableSpotsData[0].cards.pop_back(); }},
      {"an order out of place", [](SavedGame& s) { s.TableSpotsData[1].cards[1].order = 5; }},
      {"a spot stored twice", [](SavedGame& s) { s.TableSpotsData.push_back(s.TableSpotsData[12]); }},
  };
  const TablePlaces before = Places();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedGame damaged = Snapshot();
    c.damage(damaged);
    // Cleared for each case, so the message must come from this refusal and not from the one
    // before.
    engine::Log::ClearCaptured();
    EXPECT_FALSE(TableSnapshot::Restore(damaged, *table.deck, *table.tableSpots));
    EXPECT_TRUE(engine::Log::Contains("The saved table is not restored"));
    ExpectSame(Places(), before);
  }
  // The undamaged snapshot is accepted, which shows that the refusals above came from the damage.
  EXPECT_TRUE(TableSnapshot::Restore(Snapshot(), *table.deck, *table.tableSpots));
  ExpectSame(Places(), before);
}

}  // namespace
}  // namespace game::testing
