/*
 * Checks screen transitions by what reaches the render device, not by component state. The fixture
 * hangs a stretched panel named after its screen on each screen in the draw order, and Drawn()
 * finds that panel again among the draw commands of the last frame. A fading or sliding screen
 * shows in the vertex alphas and heights, and one that is gone has no command left. Because only
 * the last frame is read, a transition needs at least one Frames() step before its effect can be
 * seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenNavigator.h"
#include "scene/screens/ScreenLayout.h"
#include "tests/game/screens/ScreenNavigationFixture.h"

namespace game::testing {
namespace {

using scene::ScreenLayout;

constexpr float TOLERANCE = 1e-3f;

// What the player sees of a screen: one full-size panel on it, as drawn in the last frame.
struct DrawnPanel {
  float bottom;
  float top;
  float alpha;
};

class ScreenPictureTest : public ScreenNavigationFixture {
 protected:
  ScreenPictureTest() {
    for (const ScreenID screen : ScreenLayout::SCREENS_IN_DRAW_ORDER) {
      // The object's name matters: Drawn() matches it against the command label.
      engine::SceneObject& panel =
          runtime.GetScene().CreateObject(PanelName(screen), &Screen(screen).GetTransform());
      engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(panel);
      rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      rect.SetSizeDelta({0.0f, 0.0f});
      panel.AddComponent<engine::ui::Image>();
    }
    // Draws once, so that there is a last frame to read before a test starts any transition.
    Frames(1);
  }

  static std::string PanelName(ScreenID screen) { return std::string(ScreenName(screen)) + "Panel"; }

  // Empty if no command carries the panel's label. The extent is the lowest and highest vertex y;
  // alpha comes from the first vertex alone, which is enough while a panel has one colour
  // throughout.
  std::optional<DrawnPanel> Drawn(ScreenID screen) {
    auto& device = dynamic_cast<engine::HeadlessRenderDevice&>(runtime.Device());
    for (const engine::DrawCommand& command : device.LastFrameCommands()) {
      if (command.label != PanelName(screen)) continue;
      DrawnPanel drawn{command.vertices.front().position.y, command.vertices.front().position.y,
                       command.vertices.front().color.a};
      for (const engine::Vertex& vertex : command.vertices) {
        drawn.bottom = std::min(drawn.bottom, vertex.position.y);
        drawn.top = std::max(drawn.top, vertex.position.y);
      }
      return drawn;
    }
    return std::nullopt;
  }

  float ScreenHeight() { return static_cast<float>(runtime.GetInput().ScreenSize().y); }
};

TEST_F(ScreenPictureTest, TheFullScreensCrossFadeAndTheOldOneIsNoLongerDrawn) {
  ASSERT_TRUE(Drawn(ScreenID::MAIN).has_value());
  EXPECT_FALSE(Drawn(ScreenID::GAME).has_value());

  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  // The extra frame is the one the clip starts on; only the frames after it carry the fade to its
  // middle.
  Frames(1 + FramesOf(ScreenLayout::FADE_SECONDS) / 2);
  ASSERT_TRUE(Drawn(ScreenID::GAME).has_value());
  ASSERT_TRUE(Drawn(ScreenID::MAIN).has_value());
  EXPECT_NEAR(Drawn(ScreenID::GAME)->alpha, 0.5f, TOLERANCE);
  EXPECT_NEAR(Drawn(ScreenID::MAIN)->alpha, 0.5f, TOLERANCE);

  Frames(FramesOf(ScreenLayout::FADE_SECONDS) / 2);
  ASSERT_TRUE(Drawn(ScreenID::GAME).has_value());
  EXPECT_NEAR(Drawn(ScreenID::GAME)->alpha, 1.0f, TOLERANCE);
  EXPECT_FALSE(Drawn(ScreenID::MAIN).has_value());
}

TEST_F(ScreenPictureTest, ALayeredScreenRisesFromTheBottomEdgeOverTheScreenUnderItAndSinksBackOutOfSight) {
  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
  Frames(1);
  // On the first frame the panel may be missing from the commands or drawn wholly below the edge;
  // both count as out of sight.
  if (const auto start = Drawn(ScreenID::CONFIG)) {
    EXPECT_LE(start->top, TOLERANCE) << "not yet in sight";
  }

  Frames(FramesOf(ScreenLayout::SLIDE_UP_SECONDS) / 2);
  ASSERT_TRUE(Drawn(ScreenID::CONFIG).has_value());
  EXPECT_GT(Drawn(ScreenID::CONFIG)->top, 0.0f);
  EXPECT_LT(Drawn(ScreenID::CONFIG)->top, ScreenHeight());

  // A full clip length on top of the half already run, so the slide is certainly over.
  Frames(FramesOf(ScreenLayout::SLIDE_UP_SECONDS));
  ASSERT_TRUE(Drawn(ScreenID::CONFIG).has_value());
  EXPECT_NEAR(Drawn(ScreenID::CONFIG)->bottom, 0.0f, TOLERANCE);
  EXPECT_NEAR(Drawn(ScreenID::CONFIG)->top, ScreenHeight(), TOLERANCE);
  EXPECT_NEAR(Drawn(ScreenID::MAIN)->alpha, 1.0f, TOLERANCE) << "the screen under it stays";

  Navigator().StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
  Frames(1 + FramesOf(ScreenLayout::SLIDE_DOWN_SECONDS));
  EXPECT_FALSE(Drawn(ScreenID::CONFIG).has_value());
  EXPECT_TRUE(Drawn(ScreenID::MAIN).has_value());
}

}  // namespace
}  // namespace game::testing
