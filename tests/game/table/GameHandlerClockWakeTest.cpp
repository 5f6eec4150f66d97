#include <gtest/gtest.h>

#include <cmath>

#include "game/table/GameHandler.h"
#include "game/table/GameTimeController.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

using GameHandlerClockWakeTest = GameHandlerFixture;

// A match left alone on the table: the match controller asks the loop to wake at each whole second of the
// clock it shows, and for nothing in between.
TEST_F(GameHandlerClockWakeTest, AMatchLeftAloneWakesTheLoopAtEachWholeSecondOfItsClock) {
  RunUntilReady();
  Seconds(3.0);
  for (int second = 0; second < 3; ++second) {
    const double clock = handler->Clock().CurrentTime();
    const double wake = handler->NeedsFrame().SecondsFromNow();
    EXPECT_NEAR(clock + wake, std::floor(clock) + 1, 2e-3) << "at " << clock << " s of play";
    Seconds(wake);
  }
  // Paused, the clock shows the same second for good.
  handler->Clock().PauseTimer();
  Frames(1);
  EXPECT_TRUE(handler->NeedsFrame().IsNone());
}

}  // namespace
}  // namespace game::testing
