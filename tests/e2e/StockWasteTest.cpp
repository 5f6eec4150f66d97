#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/VelmoraApp.h"
#include "engine/render/Screenshot.h"
#include "engine/tween/TweenEngine.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/support/TemporaryFolder.h"

namespace {

engine::Runtime::Options WindowOptions(const engine::TemporaryFolder& folder) {
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::WINDOW;
  options.preferencesFile = folder.Path() / "preferences.db";
  return options;
}

// Draws and a recycle through the stock's own operation, in a real window, on both sides of the table.
class StockWasteTest : public ::testing::Test {
 protected:
  StockWasteTest() : app_(WindowOptions(folder_)) {}

  ~StockWasteTest() override { game::Waste::SetRightHandedMode(true); }

  game::Stock& Stock() { return *app_.Table().tableSpots->stock; }
  game::Waste& Waste() { return *app_.Table().tableSpots->waste; }

  bool Settled() {
    const scene::TableHandles& table = app_.Table();
    if (!game::Stock::StockEnable() || !game::Waste::WasteEnable() || table.deck->AreThereDettachedCards()) {
      return false;
    }
    for (game::Card* card : table.deck->GetAllCards()) {
      if (engine::TweenEngine::Current().IsTweening(&card->GetTransform())) return false;
    }
    for (game::Pile* pile : table.Piles()) {
      if (pile->GetTopCard() == nullptr || !pile->GetTopCard()->IsFacedUp()) return false;
    }
    return true;
  }

  // Waits for the table to come to rest, with a generous limit.
  void WaitUntilSettled() {
    for (int frame = 0; frame < 3600 && !Settled(); ++frame) app_.GetRuntime().Frame(1.0 / 60.0);
    ASSERT_TRUE(Settled()) << "the table did not come to rest";
    app_.GetRuntime().AdvanceFrames(2);
  }

  void Draw() {
    Stock().OnBuyCard();
    WaitUntilSettled();
  }

  void Screenshot(const std::string& name) {
    ASSERT_TRUE(engine::Screenshot::Capture(app_.GetRuntime().Device(),
                                            std::filesystem::path(VELMORA_SCREENSHOT_DIR) / name));
  }

  // The waste's top card lies furthest out along the fan, on the side the table's layout says.
  void ExpectFanOpensTowards(float side) {
    const std::vector<game::Card*> cards = Waste().GetAllAttachedCards();
    ASSERT_GE(cards.size(), 3u);
    const float wasteX = Waste().GetTransform().Position().x;
    const float topX = cards.back()->GetTransform().Position().x;
    EXPECT_NEAR(topX - wasteX, 2 * side * game::Waste::WASTE_CARD_SPACEMENT, 1e-3f);
    EXPECT_TRUE(cards.back()->IsFacedUp());
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
};

TEST_F(StockWasteTest, ThreeDrawsThenARecycleInTheRightHandedLayout) {
  WaitUntilSettled();
  const std::size_t stockAtStart = Stock().GetAllAttachedCards().size();
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_EQ(Waste().GetAllAttachedCards().size(), 3u);
  ExpectFanOpensTowards(-1);
  Screenshot("stock_waste_right_handed.png");

  while (!Stock().GetAllAttachedCards().empty()) Draw();
  Draw();  // the tap on the empty stock turns the waste over
  EXPECT_EQ(Stock().GetAllAttachedCards().size(), stockAtStart);
  EXPECT_TRUE(Waste().GetAllAttachedCards().empty());
  for (game::Card* card : Stock().GetAllAttachedCards()) EXPECT_FALSE(card->IsFacedUp());
  Screenshot("stock_waste_recycled.png");
}

TEST_F(StockWasteTest, ThreeDrawsInTheLeftHandedLayoutFanTheOtherWay) {
  WaitUntilSettled();
  game::Waste::SetRightHandedMode(false);
  Stock().UpdateSpotOrientation(false);
  Waste().UpdateSpotOrientation(false);
  for (game::Foundation* foundation : app_.Table().tableSpots->foundations) foundation->UpdateSpotOrientation(false);
  app_.GetRuntime().AdvanceFrames(2);
  for (int i = 0; i < 3; ++i) Draw();
  ExpectFanOpensTowards(+1);
  EXPECT_LT(Stock().GetTransform().Position().x, 0) << "the stock moves to the left-hand side";
  Screenshot("stock_waste_left_handed.png");
}

}  // namespace
