/*
 * Plays one tipped move with mouse events in a real window and checks that the card lands where
 * the tip said. The fixture starts the app on a temporary preferences file and ties the mouse to
 * that app. The test draws until the solver names both cards and a destination, drags, lets the
 * table come to rest, and only then reads the cards' state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/VelmoraApp.h"
#include "game/rules/Solutioner.h"
#include "game/table/Card.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSpot.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The player's mouse in a real window: only real SDL mouse events, at the screen points of cards and spots.
class MouseDragTest : public ::testing::Test {
 protected:
  MouseDragTest() : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")), mouse_(app_) {}

  // Declared before app_ because the app's options take their path from it; destruction runs in
  // reverse, so the app goes first.
  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(MouseDragTest, DraggingTheTippedCardWithTheMouseMovesItWhereTheTipSays) {
  e2e::PlayFromMainScreen(app_);
  game::TableSpot* destination = nullptr;
  std::vector<game::Card*> tip = app_.Match().solutioner->FindTip(destination);
  // Draw until the table offers a move, as a player would.
  for (int draws = 0; draws < 30 && (tip.empty() || destination == nullptr); ++draws) {
    ASSERT_TRUE(mouse_.Play(scenario::Move{scenario::Step::DRAW, nullptr, nullptr}))
        << "the draw did not end";
    tip = app_.Match().solutioner->FindTip(destination);
  }
  ASSERT_FALSE(tip.empty()) << "no move on this table";
  ASSERT_NE(destination, nullptr);
  game::Card& lead = *tip.back();
  // Read before the drag, since the same call afterwards gives the card's new spot.
  game::TableSpot* origin = lead.GetTableSpot();

  mouse_.Drag(scenario::ScenarioMouse::GrabPoint(lead), scenario::ScenarioMouse::DropPoint(*destination));
  e2e::WaitUntilAtRest(app_);
  e2e::SaveScreenshot(app_, "mouse_drag.png");

  EXPECT_EQ(lead.GetTableSpot(), destination)
      << lead.ToString() << " did not reach " << destination->Object().Name();
  EXPECT_NE(lead.GetTableSpot(), origin);
  EXPECT_TRUE(lead.IsFacedUp());
  const std::vector<game::Card*> cards = destination->GetAllAttachedCards();
  // Orders must run from 0 without gaps: three cards on the spot give 0, 1, 2.
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->Order(), static_cast<int>(i));
}

}  // namespace
