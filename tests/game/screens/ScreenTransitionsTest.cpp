/*
 * Runs the screen transitions at three screen sizes and compares active flag, alpha and anchored
 * position with the expected pose at the start, middle and end of each clip. Starting a transition
 * applies its first pose at once, so some checks come before any frame has run. The first frame
 * afterwards only starts the clip, which is why the frame counts have the form 1 + n. Positions
 * are in canvas units, with 0 as the resting place and minus the canvas height as just out of
 * sight.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "game/screens/ScreenNavigator.h"
#include "scene/screens/ScreenLayout.h"
#include "tests/game/screens/ScreenNavigationFixture.h"

namespace game::testing {
namespace {

using scene::ScreenLayout;

constexpr float TOLERANCE = 1e-3f;

// Phone portrait, tablet, desktop landscape: a layered screen must start just below the bottom edge on each.
class ScreenTransitionsTest : public ScreenNavigationFixture,
                              public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // The canvas takes its size from the test parameter, and one frame lets the screens settle
  // before a test reads a pose.
  ScreenTransitionsTest() {
    navigation.canvas->Get<engine::ui::Canvas>()->SetScreenSize(GetParam());
    Frames(1);
  }

  // The frames after the start frame that reach `fraction` of a clip, rounded down.
  static int FramesInto(double seconds, double fraction) {
    // The cast cuts off the fraction: half of a 25-frame clip gives 12. Callers get the second
    // part by subtraction, here 13, so that both parts together make exactly one clip.
    return static_cast<int>(FramesOf(seconds) * fraction);
  }

  // The trace names the screen in a failure message, since the same four checks run for several
  // screens in one test.
  void ExpectScreen(ScreenID screen, bool active, float alpha, float y) const {
    SCOPED_TRACE(std::string(ScreenName(screen)));
    EXPECT_EQ(Active(screen), active);
    EXPECT_NEAR(Alpha(screen), alpha, TOLERANCE);
    EXPECT_NEAR(AnchoredPosition(screen).y, y, TOLERANCE);
    EXPECT_NEAR(AnchoredPosition(screen).x, 0.0f, TOLERANCE);
  }
};

TEST_P(ScreenTransitionsTest, APlainTransitionCrossFadesAndLeavesOnlyTheNewScreenActive) {
  ExpectScreen(ScreenID::MAIN, true, 1, 0);
  EXPECT_FALSE(Active(ScreenID::GAME));

  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  // No frame has run yet: the new screen is already active but still transparent, and the old one
  // is untouched.
  ExpectScreen(ScreenID::GAME, true, 0, 0);
  ExpectScreen(ScreenID::MAIN, true, 1, 0);

  Frames(1 + FramesOf(ScreenLayout::FADE_SECONDS) / 2);
  ExpectScreen(ScreenID::GAME, true, 0.5f, 0);
  ExpectScreen(ScreenID::MAIN, true, 0.5f, 0);

  Frames(FramesOf(ScreenLayout::FADE_SECONDS) / 2);
  ExpectScreen(ScreenID::GAME, true, 1, 0);
  ExpectScreen(ScreenID::MAIN, false, 0, 0);
}

TEST_P(ScreenTransitionsTest, ALayeredScreenSlidesUpFromBelowTheBottomEdgeEasingOutAndBackDownEasingIn) {
  const float height = CanvasHeight();
  // Height in canvas units is the pixel height divided by the canvas scale. The slide distances
  // below rely on this, so a mismatch stops the test here.
  ASSERT_NEAR(height, static_cast<float>(GetParam().y) / engine::ui::Canvas::ScaleFor(GetParam()), TOLERANCE);

  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
  ExpectScreen(ScreenID::CONFIG, true, 1, -height);
  Frames(1 + FramesInto(ScreenLayout::SLIDE_UP_SECONDS, 0.5));
  // The slide runs from -height to 0, so a value above half of -height at half time means more
  // than half the way is done.
  EXPECT_GT(AnchoredPosition(ScreenID::CONFIG).y, -0.5f * height)
      << "an ease out covers most of the way early";
  Frames(FramesOf(ScreenLayout::SLIDE_UP_SECONDS) - FramesInto(ScreenLayout::SLIDE_UP_SECONDS, 0.5));
  ExpectScreen(ScreenID::CONFIG, true, 1, 0);
  ExpectScreen(ScreenID::MAIN, true, 1, 0);

  Navigator().StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
  Frames(1 + FramesInto(ScreenLayout::SLIDE_DOWN_SECONDS, 0.5));
  // The way down runs from 0 to -height. The same bound now means that less than half the way is
  // done.
  EXPECT_GT(AnchoredPosition(ScreenID::CONFIG).y, -0.5f * height) << "an ease in leaves slowly";
  EXPECT_TRUE(Active(ScreenID::CONFIG));
  Frames(FramesOf(ScreenLayout::SLIDE_DOWN_SECONDS) - FramesInto(ScreenLayout::SLIDE_DOWN_SECONDS, 0.5));
  // A hidden layered screen keeps alpha 1 and rests below the edge; unlike a plain transition, a
  // layered one does not fade.
  ExpectScreen(ScreenID::CONFIG, false, 1, -height);
  ExpectScreen(ScreenID::MAIN, true, 1, 0);
}

TEST_P(ScreenTransitionsTest, ALayeredHideCutShortByTheNextLayeredShowFinishesAtOnce) {
  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
  Frames(30);
  Navigator().StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
  Frames(5);
  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME);
  // Checked without a frame in between: the new show itself must bring the hide, only 5 frames
  // old, to its end pose. The check after 30 more frames shows that nothing of the old clip runs
  // on.
  ExpectScreen(ScreenID::CONFIG, false, 1, -CanvasHeight());
  Frames(30);
  ExpectScreen(ScreenID::CONFIG, false, 1, -CanvasHeight());
  ExpectScreen(ScreenID::END_GAME, true, 1, 0);
}

// Screens read their state again whenever they are enabled; one switched off and on for nothing would.
class DisableCounter : public engine::Component {
 public:
  int disables = 0;

 protected:
  void OnDisabled() override { ++disables; }
};

TEST_P(ScreenTransitionsTest, APlainTransitionTurnedBackHalfwayNeverSwitchesOffTheScreenThatComesBack) {
  auto& main = Screen(ScreenID::MAIN).AddComponent<DisableCounter>();
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  Frames(1 + FramesOf(ScreenLayout::FADE_SECONDS) / 2);
  Navigator().StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  // Read straight after the turn back, when MAIN is half faded but has not been switched off. GAME
  // also stays active, because it now has to fade out.
  EXPECT_EQ(main.disables, 0);
  EXPECT_TRUE(Active(ScreenID::GAME));
  Frames(30);
  ExpectScreen(ScreenID::MAIN, true, 1, 0);
  ExpectScreen(ScreenID::GAME, false, 0, 0);
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, ScreenTransitionsTest,
                         ::testing::Values(glm::ivec2(1080, 2220), glm::ivec2(1536, 2048),
                                           glm::ivec2(1920, 1080)),
                         [](const auto& info) {
                           // Names each instance by its size, such as 1080x2220. GoogleTest
                           // accepts only letters, digits and underscores here, so a separator
                           // like a dash would not do.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace game::testing
