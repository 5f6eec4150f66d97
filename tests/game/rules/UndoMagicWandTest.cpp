#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/rules/UndoTest.h"

namespace game::testing {
namespace {

using UndoMagicWandTest = UndoTest;

TEST_F(UndoMagicWandTest, TheCardGoesBackFaceDownIntoItsPlaceAndThePileIsLaidOutAroundIt) {
  // Three face-down cards under two face-up ones; the wand takes one of the face-down three.
  const char* const faceDownCards[] = {"ACE SPADES", "SEVEN DIAMONDS", "ACE HEARTS"};
  for (int taken = 0; taken < 3; ++taken) {
    SCOPED_TRACE("the card at " + std::to_string(taken));
    table.deck->Clear();
    History().ClearPlayerMovements();
    undoEnds = 0;
    Lay(PileAt(5), {faceDownCards[0], faceDownCards[1], faceDownCards[2], "KING CLUBS", "QUEEN DIAMONDS"}, 3);
    const std::vector<std::string> before = TableState();
    Card& magicCard = CardNamed(faceDownCards[taken]);

    // The wand's own sequence: the card turns up on its way and the pile closes the gap behind it.
    FoundationAt(1).SendFaceDownCardToMe(magicCard, nullptr);
    Seconds(3.0);
    ASSERT_EQ(magicCard.GetTableSpot(), &FoundationAt(1));
    ASSERT_EQ(History().GetAllMovements(PlayerMovementType::MAGIC_WAND).size(), 1u);
    EXPECT_EQ(History().GetAllMovements()[0].oldCardOrder, taken);
    EXPECT_EQ(PileAt(5).GetAllAttachedCards().size(), 4u);

    UndoAsTheMatchControllerDoes();
    SettleDown();
    EXPECT_EQ(TableState(), before);
    EXPECT_FALSE(magicCard.IsFacedUp());
    // The wand's use is given back.
    EXPECT_TRUE(History().GetAllMovements(PlayerMovementType::MAGIC_WAND).empty());
    EXPECT_EQ(undoEnds, 1);
  }
}

}  // namespace
}  // namespace game::testing
