/*
 * Compares the solver's picture of the table with the real one. A seed dealt by the scene must
 * read back as the same SolverState that SolverDeal builds, and the solver's line from it must win
 * when replayed on the table. The other tests lay cards by hand to show how TablePosition::Read
 * treats a card about to turn, how it records suits and foundations, and which tables it refuses.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"
#include "game/solver/TablePosition.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "scene/DealFreshTable.h"
#include "tests/game/solver/SolverLineReplay.h"

namespace game::solver::testing {

namespace {

// The deal, turning of the top cards included, takes under three seconds.
constexpr int DEAL_FRAME_LIMIT = 60 * 10;

class SolverDealTest : public SolverLineReplay {
 protected:
  // The scene's own deal of the seed, as a new match deals it.
  void DealOnTheTable(int seed) {
    Deck::SetChoosenGameSeed(seed);
    bool dealt = false;
    scene::DealFreshTable(table, [&dealt] { dealt = true; });
    // The deal runs over frames and reports its end through the callback, so frames are stepped
    // until then, at most 600.
    for (int frame = 0; !dealt && frame < DEAL_FRAME_LIMIT; ++frame) Frames(1);
    // Ends only this helper when it fails, which is why the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(dealt);
    Frames(1);
  }
};

TEST_F(SolverDealTest, TheSolversDealOfASeedIsTheTablesAndEachLineFromItWinsOnTheTable) {
  // 161 is the seed of the scenario tests' winning line.
  for (const int seed : {1, 2, 4, 161}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(DealOnTheTable(seed));
    // This local hides the fixture's member of the same name, hence this->table.
    const std::optional<SolverState> table = TablePosition::Read(*this->table.tableSpots);
    ASSERT_TRUE(table.has_value());
    const SolverState deal = SolverDeal::FromSeed(seed);
    EXPECT_EQ(*table, deal);
    for (const DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
      SCOPED_TRACE("draw " + std::to_string(static_cast<int>(drawMode)));
      const SolverResult result = KlondikeSolver(drawMode).Solve(deal);
      ASSERT_EQ(result.verdict, SolverVerdict::WINNABLE);
      // The deal is laid again for each draw mode because the replay before it has moved the
      // cards.
      LayOut(deal);
      const std::vector<std::string> faults = Replay(result.line);
      EXPECT_TRUE(faults.empty()) << faults.front();
    }
  }
}

TEST_F(SolverDealTest, TheTableReadsAsItWillBeOnceItsCardsHaveTurned) {
  const auto layWholeSuit = [this](Foundation& foundation, CardSuit suit) {
    for (int rank = 1; rank <= 13; ++rank)
      Lay(foundation, {Card::FormatCardLabel(static_cast<CardValue>(rank), suit)}, 0);
  };
  layWholeSuit(FoundationAt(0), CardSuit::SPADES);
  layWholeSuit(FoundationAt(1), CardSuit::CLUBS);
  Lay(FoundationAt(2), {"ACE HEARTS", "TWO HEARTS"}, 0);
  Lay(PileAt(0), {"KING DIAMONDS", "QUEEN DIAMONDS"}, 2);
  Lay(GetWaste(), {"THREE HEARTS", "FOUR HEARTS"}, 0);
  std::string lastOnStock;
  for (Card* card : table.deck->GetAllCardsOrderedByValue()) {
    // Cards laid above already have a spot; the other 20 go to the stock one by one, so the last
    // ends on top.
    if (card->GetTableSpot() != nullptr) continue;
    lastOnStock = card->ToString();
    Lay(GetStock(), {lastOnStock}, 1);
  }
  const std::optional<SolverState> read = TablePosition::Read(*table.tableSpots);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->piles[0].faceDown, 1) << "the queen left face down on top is about to turn";
  // Indexed by suit: spades, hearts, clubs, diamonds. The next check gives the foundation each
  // suit lies on, with -1 for diamonds, which have none.
  EXPECT_EQ(read->foundations, (std::array<std::uint8_t, SUITS>{13, 2, 13, 0}));
  EXPECT_EQ(read->foundationSpots, (std::array<std::int8_t, SUITS>{0, 2, 1, -1}));
  EXPECT_EQ(read->wasteCount, 2);
  // The 2 waste cards and the 20 stock cards together; the waste comes first, so talon[2] is the
  // first of the stock.
  EXPECT_EQ(read->talonCount, 22);
  EXPECT_EQ(CardLabel(read->WasteTop()), "FOUR HEARTS");
  // The stock's top card, the last laid, is the next drawn.
  EXPECT_EQ(CardLabel(read->talon[2]), lastOnStock);
}

TEST_F(SolverDealTest, ATableThatBreaksTheRulesIsRefused) {
  struct Case {
    const char* name;
    std::function<void()> layHearts;
    bool readable;
    // Picked up by the player, as a drag does: off its spot, which it still names.
    bool holdKingOfHearts = false;
  };
  const std::vector<Case> cases = {
      {"a table by the rules", [this] { Lay(FoundationAt(0), {"ACE HEARTS"}, 0); }, true},
      {"a foundation skipping a rank",
       [this] {
         Lay(FoundationAt(0), {"ACE HEARTS", "THREE HEARTS"}, 0);
       },
       false},
      {"face-up cards of one colour",
       [this] {
         Lay(PileAt(0), {"KING HEARTS", "QUEEN HEARTS"}, 0);
       },
       false},
      {"a face-down card on a face-up one",
       [this] {
         Lay(PileAt(0), {"KING HEARTS"}, 0);
         Lay(PileAt(0), {"QUEEN HEARTS"}, 1);
       },
       false},
      {"a card held", [] {}, false, true},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    table.deck->Clear();
    // The suits other than hearts are complete on foundations 1, 2 and 3, as suit 3 goes to 2 and
    // suit 4 to 3. Foundation 0 stays free for the hearts.
    for (int suit : {1, 3, 4}) {
      for (int rank = 1; rank <= 13; ++rank)
        Lay(FoundationAt(suit == 1 ? 1 : suit - 1),
            {Card::FormatCardLabel(static_cast<CardValue>(rank), static_cast<CardSuit>(suit))}, 0);
    }
    tested.layHearts();
    for (Card* card : table.deck->GetAllCardsOrderedByValue()) {
      if (card->GetTableSpot() == nullptr) Lay(GetStock(), {card->ToString()}, 1);
    }
    if (tested.holdKingOfHearts) GetStock().DettachCard(CardNamed("KING HEARTS"));
    EXPECT_EQ(TablePosition::Read(*table.tableSpots).has_value(), tested.readable);
    if (!tested.readable) {
      // A refused table is answered as unknown, not as lost.
      EXPECT_EQ(TablePosition::Solve(*table.tableSpots, DrawMode::ONE).verdict, SolverVerdict::UNKNOWN);
    }
  }
}

}  // namespace

}  // namespace game::solver::testing
