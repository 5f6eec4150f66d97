#include <gtest/gtest.h>

#include <ostream>

#include <glm/common.hpp>

#include "game/input/CardInputHandler.h"
#include "game/rules/PlayerMovement.h"
#include "game/settings/SharedState.h"
#include "tests/game/input/CardInputFixture.h"

namespace game::testing {
namespace {

constexpr int NO_FOUNDATION = -1;

// An ace on top of the waste, at the far end of the top row from the first foundation: every foundation
// between them is empty and would take it, so a drop judged in the wrong place lands on the wrong one.
class CardReleaseTest : public CardInputFixture {
 protected:
  CardReleaseTest() : ace(CardNamed("ACE HEARTS")) { Lay(GetWaste(), {"ACE HEARTS"}, 0); }

  glm::vec2 FingerOver(const TableSpot& spot) const {
    return FingerToCarryTo(spot.GetAttachingCardPosition());
  }

  void ExpectAceDroppedOn(int foundation) {
    EXPECT_EQ(ace.GetTableSpot(), &FoundationAt(foundation));
    for (int other = 0; other < TableSpots::TOTAL_FOUNDATIONS; ++other) {
      if (other == foundation) continue;
      EXPECT_EQ(FoundationAt(other).GetTopCard(), nullptr) << other;
    }
    ASSERT_EQ(MovementsOf(GetWaste()).saved.size(), 1u);
    EXPECT_EQ(MovementsOf(GetWaste()).saved[0].playerMovementType, PlayerMovementType::DRAG_AND_DROP);
  }

  Card& ace;
};

// ---------------------------------------------------------------------------------------------------------
// A flick: the last motion and the lift arrive in the same frame.

struct FlickCase {
  const char* description;
  // The foundation the card is dragged over, and lit up, before the flick.
  int litUp;
  int flickedTo;
};

void PrintTo(const FlickCase& flickCase, std::ostream* os) { *os << flickCase.description; }

class FlickTest : public CardReleaseTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTest, TheCardLandsOnTheFoundationUnderTheLift) {
  const FlickCase& flick = GetParam();
  Press(ScreenPointOf(ace));
  if (flick.litUp != NO_FOUNDATION) {
    DragCardOver(FoundationAt(flick.litUp).GetAttachingCardPosition());
    ASSERT_TRUE(IsHighlighted(FoundationAt(flick.litUp)));
  }
  Flick(FingerOver(FoundationAt(flick.flickedTo)));
  EXPECT_FALSE(IsAnyHighlight());
  WaitForLanding();
  ExpectAceDroppedOn(flick.flickedTo);
}

const FlickCase kFlickCases[] = {
    {"straight from the waste to the first foundation", NO_FOUNDATION, 0},
    {"back from the second foundation, which the card lit up, to the first", 1, 0},
    {"on from the first foundation, which the card lit up, to the second", 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Flicks, FlickTest, ::testing::ValuesIn(kFlickCases));

// ---------------------------------------------------------------------------------------------------------
// A drag of 0.4 s: the finger glides from the card to the first foundation in equal steps, one a frame,
// rests there if it arrives early, and lifts 24 frames after the press. A glide of 24 steps brings its last
// step with the lift.

constexpr int LIFT_FRAME = 24;

struct SlowDragCase {
  const char* description;
  bool moveByTouching;
  int glideFrames;
};

void PrintTo(const SlowDragCase& dragCase, std::ostream* os) { *os << dragCase.description; }

class SlowDragTest : public CardReleaseTest, public ::testing::WithParamInterface<SlowDragCase> {};

TEST_P(SlowDragTest, ADragLiftedOverALegalFoundationLandsThere) {
  const SlowDragCase& drag = GetParam();
  SharedState::Current().moveByTouching = drag.moveByTouching;
  const glm::vec2 start = ScreenPointOf(ace);
  const glm::vec2 end = FingerOver(FoundationAt(0));
  Press(start);
  for (int step = 1; step <= drag.glideFrames; ++step) {
    const glm::vec2 point =
        glm::mix(start, end, static_cast<float>(step) / static_cast<float>(drag.glideFrames));
    if (step == LIFT_FRAME) {
      Flick(point);
    } else {
      MoveTo(point);
    }
  }
  if (drag.glideFrames < LIFT_FRAME) {
    Frames(LIFT_FRAME - drag.glideFrames - 1);
    Lift(end);
  }
  WaitForLanding();
  ExpectAceDroppedOn(0);
}

const SlowDragCase kSlowDragCases[] = {
    // The card waits for the tap time to pass before it follows, and by then the finger has stopped.
    {"move by touch on, the finger there within the tap time", true, 12},
    {"move by touch off, the finger there within the tap time", false, 12},
    {"move by touch on, a steady glide to the lift", true, LIFT_FRAME},
    {"move by touch off, a steady glide to the lift", false, LIFT_FRAME},
};

INSTANTIATE_TEST_SUITE_P(Drags, SlowDragTest, ::testing::ValuesIn(kSlowDragCases));

}  // namespace
}  // namespace game::testing
