/*
 * Checks the text that describes one reorganization of the waste, once with sliding cards and once
 * without.
 */
#include <gtest/gtest.h>

#include "game/table/WasteReorganizationParams.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using WasteReorganizationParamsTest = TableFixture;

TEST_F(WasteReorganizationParamsTest, ALogLineNamesTheSideTheSlidingCardsAndTheCounts) {
  WasteReorganizationParams params;
  params.RightHandedMode = true;
  params.MovingWasteCards = {&CardNamed("QUEEN HEARTS"), &CardNamed("TWO CLUBS")};
  params.TotalInputCards = 3;
  // `totalOutputCards` has not been set yet, so the 0 expected here is its initial value.
  EXPECT_EQ(params.ToString(),
            "\nrightHandedMode: true"
            "\nmovingWasteCards[0]: QUEEN HEARTS"
            "\nmovingWasteCards[1]: TWO CLUBS"
            "\ntotalInputCards: 3"
            "\ntotalOutputCards: 0");
  params.RightHandedMode = false;
  // An empty list drops the card lines altogether, while a count of zero is still written out.
  params.MovingWasteCards.clear();
  params.TotalInputCards = 0;
  params.totalOutputCards = 1;
  EXPECT_EQ(params.ToString(), "\nrightHandedMode: false\ntotalInputCards: 0\ntotalOutputCards: 1");
}

}  // namespace
}  // namespace game::testing
