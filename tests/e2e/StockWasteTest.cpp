/*
 * Plays the stock of a dealt match and reads the result off the card lists and world positions of
 * stock and waste. Each test first brings a match to rest, then draws through one helper that
 * waits for rest again, so no position is read while a card is still moving. The two layouts
 * differ in the sign passed to the fan check: -1 for right-handed, +1 for left-handed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/VelmoraApp.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/Card.h"
#include "game/table/Foundation.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Draws and a recycle through the stock's own operation, in a real window, on both sides of the table.
class StockWasteTest : public ::testing::Test {
 protected:
  StockWasteTest() : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")) {}

  game::Stock& Stock() { return *app_.Table().tableSpots->stock; }
  game::Waste& Waste() { return *app_.Table().tableSpots->waste; }

  void Draw() {
    Stock().OnBuyCard();
    e2e::WaitUntilAtRest(app_);
  }

  // The waste's top card lies furthest out along the fan, on the side the table's layout says.
  void ExpectFanOpensTowards(float side) {
    // The distance is measured from the waste itself to its last card. With side -1 the top card
    // must lie two spacings towards negative x. Fewer than three cards end the check here, before
    // back() is called.
    const std::vector<game::Card*> cards = Waste().GetAllAttachedCards();
    ASSERT_GE(cards.size(), 3u);
    const float wasteX = Waste().GetTransform().Position().x;
    const float topX = cards.back()->GetTransform().Position().x;
    EXPECT_NEAR(topX - wasteX, 2 * side * game::Waste::WASTE_CARD_SPACEMENT, 1e-3f);
    EXPECT_TRUE(cards.back()->IsFacedUp());
  }

  // Declared before the app because the constructor takes the preferences path from it, and so
  // destroyed after the app.
  engine::TemporaryFolder folder_;
  VelmoraApp app_;
};

TEST_F(StockWasteTest, ThreeDrawsThenARecycleInTheRightHandedLayout) {
  e2e::PlayFromMainScreen(app_);
  // Taken before the first draw, so the recycled stock can be compared with the full count.
  const std::size_t stockAtStart = Stock().GetAllAttachedCards().size();
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_EQ(Waste().GetAllAttachedCards().size(), 3u);
  ExpectFanOpensTowards(-1);
  e2e::SaveScreenshot(app_, "stock_waste_right_handed.png");

  while (!Stock().GetAllAttachedCards().empty()) Draw();
  Draw();  // the tap on the empty stock turns the waste over
  EXPECT_EQ(Stock().GetAllAttachedCards().size(), stockAtStart);
  EXPECT_TRUE(Waste().GetAllAttachedCards().empty());
  for (game::Card* card : Stock().GetAllAttachedCards()) EXPECT_FALSE(card->IsFacedUp());
  e2e::SaveScreenshot(app_, "stock_waste_recycled.png");
}

TEST_F(StockWasteTest, ThreeDrawsInTheLeftHandedLayoutFanTheOtherWay) {
  e2e::PlayFromMainScreen(app_);
  app_.Table().configurationHandler->OnRightHandedModeChange(false);
  app_.GetRuntime().AdvanceFrames(2);
  for (int i = 0; i < 3; ++i) Draw();
  ExpectFanOpensTowards(+1);
  EXPECT_LT(Stock().GetTransform().Position().x, 0) << "the stock moves to the left-hand side";
  e2e::SaveScreenshot(app_, "stock_waste_left_handed.png");
}

}  // namespace
