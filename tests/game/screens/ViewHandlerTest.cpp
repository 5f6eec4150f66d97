/*
 * Counts how often a view is asked for its fixed texts: not while the scene is assembled, once
 * when its screen is first shown, and not again on later showings.
 */
#include <gtest/gtest.h>

#include "game/screens/ScreenNavigator.h"
#include "game/screens/ViewHandler.h"
#include "tests/game/screens/ScreenNavigationFixture.h"

namespace game::testing {
namespace {

class CountingView : public ViewHandler {
 public:
  void LoadStaticTexts() override { ++loads; }
  int loads = 0;
};

using ViewHandlerTest = ScreenNavigationFixture;

TEST_F(ViewHandlerTest, FixedTextsLoadOnceBeforeTheFirstFrameTheViewIsShown) {
  auto& shown = Screen(ScreenID::MAIN).AddComponent<CountingView>();
  auto& hidden = Screen(ScreenID::STATS).AddComponent<CountingView>();
  EXPECT_EQ(shown.loads, 0) << "the strings may not be loaded while the scene is assembled";
  Frames(1);
  EXPECT_EQ(shown.loads, 1);
  EXPECT_EQ(hidden.loads, 0);

  // Two rounds, because only a second showing can reveal a repeated load. Each wait of 30 frames
  // lets the slide finish before the next transition starts.
  for (int round = 0; round < 2; ++round) {
    Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::STATS);
    Frames(30);
    Navigator().StartLayeredScreenTransition(ScreenID::STATS, ScreenID::NONE);
    Frames(30);
  }
  EXPECT_EQ(hidden.loads, 1);
  EXPECT_EQ(shown.loads, 1);
}

}  // namespace
}  // namespace game::testing
