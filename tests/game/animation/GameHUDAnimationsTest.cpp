/*
 * Tests how the tools' panel slides in and out at the bottom of the game screen. The fixture
 * places a panel and a banner strip on the bottom edge with the panel just out of sight, and each
 * test calls show or hide and steps through the slide. Shown, the panel rests on the banner if
 * that is active and otherwise on the screen's edge; hidden, it ends fully below the edge, even
 * when the hide interrupts a show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/GameHUDAnimations.h"

namespace game::testing {
namespace {

// The slide takes 0.2 s at 60 frames a second.
constexpr int SLIDE_FRAMES = 12;
constexpr float PANEL_HEIGHT = 300.0f;
// Not zero, so that a slide which wrongly reset the panel's x would be noticed.
constexpr float PANEL_X = 40.0f;

// The bottom of the game screen: the tools' panel and the banner strip, both on the bottom edge.
class GameHUDAnimationsTest : public ::testing::Test {
 protected:
  GameHUDAnimationsTest() {
    engine::SceneObject& hud = runtime.GetScene().CreateObject("HUD");
    hud.AddComponent<engine::ui::Canvas>();
    panel = &BottomBand(hud, "Bottom Panel", PANEL_HEIGHT);
    panel->SetAnchoredPosition({PANEL_X, -PANEL_HEIGHT});
    banner = &BottomBand(hud, "Banner Strip", 150.0f);
  }

  // The band spans the parent's width and has its pivot on its lower side, so the anchored y is
  // the height of its lower side above the screen's bottom. At y = -300 a panel 300 high has its
  // top exactly on the edge.
  engine::ui::RectTransform& BottomBand(engine::SceneObject& hud, const std::string& name, float height) {
    auto& rect = engine::ui::RectTransform::Of(runtime.GetScene().CreateObject(name, &hud.GetTransform()));
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, height});
    return rect;
  }

  engine::Runtime runtime{engine::Runtime::Options{}};
  engine::ui::RectTransform* panel = nullptr;
  engine::ui::RectTransform* banner = nullptr;
};

TEST_F(GameHUDAnimationsTest, ShownThePanelSitsOnTheBannerStripWhenOneIsShownElseOnTheEdge) {
  struct Case {
    bool bannerShown;
    float height;
  };
  for (const Case c : {Case{false, 0.0f}, Case{true, 150.0f}}) {
    SCOPED_TRACE(c.bannerShown ? "banner" : "no banner");
    panel->SetAnchoredPosition({PANEL_X, -PANEL_HEIGHT});
    // Whether the banner is active decides the goal: its height of 150 when shown, 0 when not.
    banner->Object().SetActive(c.bannerShown);
    GameHUDAnimations().ShowBottomPanel(*panel, *banner);

    runtime.AdvanceFrames(SLIDE_FRAMES - 1);
    EXPECT_GT(panel->AnchoredPosition().y, -PANEL_HEIGHT);
    EXPECT_LT(panel->AnchoredPosition().y, c.height);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(panel->AnchoredPosition(), glm::vec2(PANEL_X, c.height));
  }
}

TEST_F(GameHUDAnimationsTest, HiddenThePanelGoesDownByItsOwnHeightFromWhereverItIs) {
  // Both starts must end at -300. Moving 300 down from 150 would stop at -150 and leave half of
  // the panel in view.
  for (const float shownAt : {0.0f, 150.0f}) {
    SCOPED_TRACE(shownAt);
    panel->SetAnchoredPosition({PANEL_X, shownAt});
    GameHUDAnimations().HideBottomPanel(*panel, *banner);
    runtime.AdvanceFrames(SLIDE_FRAMES);
    EXPECT_EQ(panel->AnchoredPosition(), glm::vec2(PANEL_X, -PANEL_HEIGHT));
    EXPECT_LE(panel->ScreenRect().Max().y, 0.0f) << "below the screen's edge";
  }
}

TEST_F(GameHUDAnimationsTest, AHideDuringTheShowTurnsThePanelBackAndItStaysHidden) {
  banner->Object().SetActive(false);
  GameHUDAnimations().ShowBottomPanel(*panel, *banner);
  runtime.AdvanceFrames(SLIDE_FRAMES / 2);
  // The place is noted half-way, at frame 6, so the next frame can show that the panel already
  // moves down.
  const float turnedAt = panel->AnchoredPosition().y;
  GameHUDAnimations().HideBottomPanel(*panel, *banner);
  runtime.AdvanceFrames(1);
  EXPECT_LT(panel->AnchoredPosition().y, turnedAt) << "it turns back at once";

  // Long enough for both slides to have ended; a show still running would have carried the panel
  // back up to 0.
  runtime.AdvanceFrames(3 * SLIDE_FRAMES);
  EXPECT_EQ(panel->AnchoredPosition(), glm::vec2(PANEL_X, -PANEL_HEIGHT));
}

}  // namespace
}  // namespace game::testing
