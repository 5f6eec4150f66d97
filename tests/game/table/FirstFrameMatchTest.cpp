#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/table/GameHandler.h"
#include "game/table/GameTimeController.h"
#include "scene/BuildMatch.h"
#include "scene/resources/BuildResources.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// A screen may open a match before the controller has seen its first frame: the match must run as any other.
class FirstFrameMatchTest : public TableFixture {
 protected:
  FirstFrameMatchTest() {
    scene::BuildResources(runtime.GetScene());
    handler = &scene::BuildMatch(runtime.GetScene(), table, nullptr);
  }

  GameHandler* handler = nullptr;
};

TEST_F(FirstFrameMatchTest, AMatchStartedBeforeTheFirstFrameIsDealtAndItsClockRuns) {
  handler->StartGame();
  for (int frame = 0; frame < 60 * 60 && !handler->IsReadyForPlayerAction(); ++frame) Frames(1);
  ASSERT_TRUE(handler->IsReadyForPlayerAction()) << "the deal never finished";
  EXPECT_TRUE(handler->Object().ActiveSelf());
  const float readyAt = handler->Clock().CurrentTime();
  Frames(120);
  EXPECT_GT(handler->Clock().CurrentTime(), readyAt + 1.5f);
}

TEST_F(FirstFrameMatchTest, WithoutAMatchTheControllerIdles) {
  Frames(2);
  EXPECT_FALSE(handler->Object().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
