#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "game/rules/PlayerMovementType.h"
#include "game/settings/SavedGame.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Pile.h"
#include "game/table/TableSnapshot.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

std::size_t StoredCards(const SavedGame& stored) {
  std::size_t cards = 0;
  for (const TableSpotData& spot : stored.TableSpotsData) cards += spot.cards.size();
  return cards;
}

// The player picks up a card in the moment between a move's landing and the save that follows the turn of
// the card it uncovered. The held card lies on no spot then.
class GameHandlerSaveTest : public GameHandlerFixture {
 protected:
  GameHandlerSaveTest() {
    RunUntilReady();
    ClearTable();
    Lay(PileAt(0), {"TWO CLUBS", "SEVEN HEARTS"}, 1);
    Lay(PileAt(1), {"EIGHT SPADES"}, 0);
    Lay(PileAt(2), {"NINE DIAMONDS"}, 0);
    PutTheRestOnTheStock();
  }

  // The seven goes onto the eight; returns once it has landed, while the two of clubs is still to turn.
  void MoveTheSevenAndLand() {
    Card& seven = CardNamed("SEVEN HEARTS");
    PileAt(1).SendCardToMe(seven, PlayerMovementType::DRAG_AND_DROP, &PileAt(0), 0.0f, nullptr);
    for (int frame = 0;
         frame < 120 && (seven.GetTableSpot() != &PileAt(1) || table.deck->AreThereDettachedCards());
         ++frame) {
      Frames(1);
    }
    ASSERT_EQ(seven.GetTableSpot(), &PileAt(1));
    ASSERT_FALSE(CardNamed("TWO CLUBS").IsFacedUp()) << "the uncovered card turned before the grab";
  }
};

TEST_F(GameHandlerSaveTest, ASaveAskedForWhileACardIsHeldWaitsUntilTheCardIsBackOnItsSpot) {
  MoveTheSevenAndLand();
  Card& nine = CardNamed("NINE DIAMONDS");
  PileAt(2).DettachCard(nine);
  Seconds(1.0);
  ASSERT_TRUE(CardNamed("TWO CLUBS").IsFacedUp());

  // Until the card is back, the stored match is the last whole one.
  std::optional<SavedGame> stored = StoredGame();
  ASSERT_TRUE(stored.has_value()) << "a save left the held card out of the stored match";
  EXPECT_EQ(StoredCards(*stored), static_cast<std::size_t>(Deck::TOTAL_CARDS));

  nine.GoBackToItsTableSpot();
  Seconds(0.5);
  ASSERT_FALSE(table.deck->AreThereDettachedCards());
  stored = StoredGame();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->TableSpotsData, TableSnapshot::Take(*table.tableSpots))
      << "the save put off while the card was held never came";
}

}  // namespace
}  // namespace game::testing
