/*
 * Checks what a movement record holds after each of its factories has built it. A record carries
 * live references to cards and table spots next to their names as plain strings. The names are
 * written when the record is made, and the setters for the live references leave them alone, so
 * the two sides may differ later on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/rules/PlayerMovement.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PlayerMovementTest = TableFixture;

TEST_F(PlayerMovementTest, AKindAloneCarriesNothingElse) {
  const PlayerMovement tip = PlayerMovement::OfKind(PlayerMovementType::TIP);
  EXPECT_EQ(tip.playerMovementType, PlayerMovementType::TIP);
  EXPECT_THAT(tip.GetCards(), IsEmpty());
  // With no cards and no spots given, the stored names must be empty as well, not just the live
  // references.
  EXPECT_THAT(tip.carsdName, IsEmpty());
  EXPECT_EQ(tip.GetOldTableSpot(), nullptr);
  EXPECT_EQ(tip.oldTableSpotName, "");
  EXPECT_EQ(tip.newTableSpotName, "");
  EXPECT_FALSE(tip.needsFlip);
}

TEST_F(PlayerMovementTest, NamesAreTakenOnceWhenTheMovementIsMade) {
  Card& two = CardNamed("TWO CLUBS");
  Card& three = CardNamed("THREE CLUBS");
  // The cards are passed in drawing order, and the names must keep that order.
  PlayerMovement drawn =
      PlayerMovement::OfCards({&three, &two}, &GetStock(), &GetWaste(), PlayerMovementType::STOCK, false);
  EXPECT_THAT(drawn.carsdName, ElementsAre("THREE CLUBS", "TWO CLUBS"));
  EXPECT_EQ(drawn.oldTableSpotName, "Stock");
  EXPECT_EQ(drawn.newTableSpotName, "Waste");

  // Restoring a history sets the live references again; what was stored stays as it was.
  drawn.SetCards({&two});
  drawn.SetOldTableSpot(&PileAt(0));
  drawn.SetNewTableSpot(nullptr);
  EXPECT_THAT(drawn.GetCards(), ElementsAre(&two));
  EXPECT_EQ(drawn.GetOldTableSpot(), &PileAt(0));
  EXPECT_THAT(drawn.carsdName, ElementsAre("THREE CLUBS", "TWO CLUBS"));
  EXPECT_EQ(drawn.oldTableSpotName, "Stock");
  EXPECT_EQ(drawn.newTableSpotName, "Waste");

  // The wand's record also keeps the order given for the card, here 2, beside its spots.
  const PlayerMovement wand = PlayerMovement::OfMagicWand({&two}, &PileAt(3), &FoundationAt(0), 2);
  EXPECT_EQ(wand.playerMovementType, PlayerMovementType::MAGIC_WAND);
  EXPECT_EQ(wand.oldCardOrder, 2);
  EXPECT_EQ(wand.oldTableSpotName, "Pile4");
  EXPECT_EQ(wand.newTableSpotName, "Foundation1");
}

}  // namespace
}  // namespace game::testing
