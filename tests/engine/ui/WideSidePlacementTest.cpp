#include <string>

#include "engine/ui/ShrinkToFit.h"
#include "engine/ui/WideSidePlacement.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using WideSidePlacementTest = UiFixture;

// A centred panel of 860 x 750 that may take half a tall parent's height, over parents of several shapes
// and back to the first: a wide parent puts it against the edge within its own shares, a tall one gives
// back exactly the place and scale it was built with.
TEST_F(WideSidePlacementTest, AWideParentPutsThePanelAsideWithinItsShareAndATallOneGivesItsPlaceBack) {
  const struct {
    const char* shape;
    glm::vec2 parentSize;
    WideSidePlacement::Side side;
    bool wide;
    float left;   // the panel's expected left edge
    float scale;  // its expected scale
  } cases[] = {
      {"phone", {1080.0f, 2220.0f}, WideSidePlacement::Side::LEFT, false, 110.0f, 1.0f},
      {"tablet", {1536.0f, 2048.0f}, WideSidePlacement::Side::LEFT, false, 338.0f, 1.0f},
      // Not wide yet: the tall share of the height (half) holds.
      {"4:3 exactly",
       {1440.0f, 1080.0f},
       WideSidePlacement::Side::LEFT,
       false,
       720.0f - 430.0f * 0.72f,
       0.72f},
      {"desktop", {1920.0f, 1080.0f}, WideSidePlacement::Side::LEFT, true, 24.0f, 0.36f * 1920.0f / 860.0f},
      {"desktop, right",
       {1920.0f, 1080.0f},
       WideSidePlacement::Side::RIGHT,
       true,
       1920.0f - 24.0f - 0.36f * 1920.0f,
       0.36f * 1920.0f / 860.0f},
      // Low and wide: the wide height share wins over the width share.
      {"letterbox", {2400.0f, 600.0f}, WideSidePlacement::Side::LEFT, true, 24.0f, 0.9f * 600.0f / 750.0f},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    SceneObject& parent = Place("Parent " + std::to_string(index++), {0, 0}, c.parentSize);
    SceneObject& panel = scene.CreateObject("Panel", &parent.GetTransform());
    RectTransform& rect = RectTransform::Of(panel);
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetSizeDelta({860.0f, 750.0f});
    auto& fit = panel.AddComponent<ShrinkToFit>(0.5f);
    auto& aside = panel.AddComponent<WideSidePlacement>(
        WideSidePlacement::Wide{4.0f / 3.0f, c.side, 24.0f, 0.36f, 0.9f});
    EXPECT_EQ(aside.IsWide(), c.wide);
    const float scale = panel.GetTransform().LocalScale().x;
    EXPECT_NEAR(scale, c.scale, 1e-4f);
    EXPECT_NEAR(rect.ScreenRect().min.x, c.left, 0.5f);
    if (c.wide) {
      EXPECT_NEAR(rect.ScreenRect().Center().y, c.parentSize.y / 2.0f, 0.5f) << "centred in height";
    }

    // Turned to a tall shape, then back: the same place both times. (Each refreshes itself every frame.)
    const auto turn = [&](glm::vec2 size) {
      RectTransform::Of(parent).SetSizeDelta(size);
      aside.Refresh();
      fit.Refresh();
    };
    turn({1080.0f, 2220.0f});
    EXPECT_FALSE(aside.IsWide());
    EXPECT_NEAR(rect.ScreenRect().min.x, 110.0f, 0.5f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.0f);
    turn(c.parentSize);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, c.scale, 1e-4f);
    EXPECT_EQ(aside.IsWide(), c.wide);
    EXPECT_NEAR(rect.ScreenRect().min.x, c.left, 0.5f);
  }
}

TEST_F(WideSidePlacementTest, APanelWithNothingToScaleItIsAFaultOfTheLayout) {
  SceneObject& parent = Place("Parent", {0, 0}, {1920.0f, 1080.0f});
  SceneObject& panel = Place("Panel", {0, 0}, {860.0f, 750.0f}, &parent);
  EXPECT_THROW(panel.AddComponent<WideSidePlacement>(WideSidePlacement::Wide{}), std::logic_error);
}

}  // namespace
}  // namespace engine::ui
