/*
 * Covers short touches with move by touch on, when a lift within the tap time sends the card to a
 * legal place by itself. In the fixture's layout the run headed by the seven can go to the eight
 * of spades, while the nine and the three have nowhere to go. The tests vary how long the finger
 * stays, whether it moves and how the touch ends, then check the landing spot, the shaking or the
 * saved movements.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/tween/TweenEngine.h"
#include "game/input/CardInputHandler.h"
#include "game/rules/PlayerMovement.h"
#include "game/settings/SharedState.h"
#include "game/table/Waste.h"
#include "tests/game/input/CardInputFixture.h"

namespace game::testing {
namespace {

class CardTapTest : public CardInputFixture {
 protected:
  // Runs after the base constructor, which turns the setting off.
  CardTapTest() { SharedState::Current().moveByTouching = true; }
  // The gate is static and outlives the table, so it is opened again for whichever test comes
  // next.
  ~CardTapTest() override { Waste::SetWasteEnable(true); }

  glm::vec2 GripOf(const Card& card) const {
    return ScreenPointOf(card.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f));
  }
  // Any tween on the card's transform counts as shaking, so this is meant to be asked right after
  // the lift.
  bool IsShaking(const Card& card) const { return engine::Tweens().IsTweening(&card.GetTransform()); }
};

TEST_F(CardTapTest, ATapSendsTheRunToTheFirstLegalDestination) {
  Press(GripOf(sevenHearts));
  Seconds(0.1);
  Lift(GripOf(sevenHearts));
  WaitForLanding();
  EXPECT_EQ(PileAt(1).GetAllAttachedCards(), (std::vector<Card*>{&eightSpades, &sevenHearts, &sixSpades}));
  ASSERT_EQ(MovementsOf(PileAt(0)).saved.size(), 1u);
  EXPECT_EQ(MovementsOf(PileAt(0)).saved[0].playerMovementType, PlayerMovementType::SINGLE_TAP);
}

TEST_F(CardTapTest, ATapWithNowhereToGoPutsTheCardBackAndShakesItUnlessTheWasteIsRearranging) {
  struct Case {
    const char* what;
    Card* card;
    bool wasteEnable;
    bool shakes;
  };
  for (const Case& c :
       {Case{"pile card", &nineDiamonds, true, true}, Case{"waste card", &threeClubs, true, true},
        Case{"waste card while the fan slides", &threeClubs, false, false}}) {
    SCOPED_TRACE(c.what);
    TableSpot* home = c.card->GetTableSpot();
    const glm::vec3 place = c.card->GetTransform().Position();
    // Sets the gate by hand instead of running a real slide. The three of clubs is tried with it
    // open and closed, so the gate alone decides whether it shakes.
    Waste::SetWasteEnable(c.wasteEnable);
    Press(GripOf(*c.card));
    Lift(GripOf(*c.card));
    EXPECT_EQ(IsShaking(*c.card), c.shakes);
    // The card is back on its spot as soon as the lift is handled, even while it still shakes.
    EXPECT_FALSE(table.deck->AreThereDettachedCards());
    // This half second also outlasts the interval between touches, so the next case can press at
    // once.
    WaitForLanding();
    EXPECT_EQ(c.card->GetTableSpot(), home);
    EXPECT_EQ(home->GetTopCard(), c.card);
    EXPECT_LT(glm::distance(c.card->GetTransform().Position(), place), 1e-3f);
    Waste::SetWasteEnable(true);
  }
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) EXPECT_TRUE(MovementsOf(*spot).saved.empty());
}

TEST_F(CardTapTest, AWiggleWithinTheTapTimeIsATapAndTheCardDoesNotFollow) {
  const glm::vec3 place = sevenHearts.GetTransform().Position();
  Press(GripOf(sevenHearts));
  // Eleven moves put the lift twelve frames after the press, within the fifteen that still count
  // as a tap. Swinging 40 pixels either way would show at once if the card followed.
  for (int frame = 0; frame < 11; ++frame) {
    MoveTo(GripOf(sevenHearts) + glm::vec2(frame % 2 == 0 ? 40.0f : -40.0f, 0.0f));
    EXPECT_LT(glm::distance(sevenHearts.GetTransform().Position(), place), 1e-4f);
  }
  Lift(GripOf(sevenHearts));
  WaitForLanding();
  EXPECT_EQ(sevenHearts.GetTableSpot(), &PileAt(1));
}

TEST_F(CardTapTest, ATouchOfExactlyTheTapTimeIsStillATapAndOneFrameMoreIsADrag) {
  struct Case {
    int framesHeld;
    TableSpot* landsOn;
  };
  // At 60 frames a second the limit is 0.25 s: fifteen frames still send the seven to the eight,
  // while sixteen make a drag that never left its pile, so the card returns there.
  for (const Case& c : {Case{15, &PileAt(1)}, Case{16, &PileAt(0)}}) {
    SCOPED_TRACE(c.framesHeld);
    Press(GripOf(sevenHearts));
    // The lift is seen framesHeld frames after the press.
    Frames(c.framesHeld - 1);
    Lift(GripOf(sevenHearts));
    WaitForLanding();
    EXPECT_EQ(sevenHearts.GetTableSpot(), c.landsOn);
    // Back to the start for the next case.
    if (sevenHearts.GetTableSpot() != &PileAt(0)) {
      // Undoes the tap by hand, so that both cases start from the same pile.
      sevenHearts.GetTransform().SetPosition(PileAt(0).GetAttachingCardPosition());
      PileAt(0).AttachCard(sevenHearts, true);
    }
    WaitForNextTouch();
  }
}

TEST_F(CardTapTest, TheAppGoingToTheBackgroundDuringATapTapsTheCard) {
  Press(GripOf(sevenHearts));
  // No lift is sent: the cancelled touch must end as a lift would, and so soon after the press
  // that means a tap.
  SendAppToBackground();
  WaitForLanding();
  EXPECT_EQ(sevenHearts.GetTableSpot(), &PileAt(1));
}

}  // namespace
}  // namespace game::testing
