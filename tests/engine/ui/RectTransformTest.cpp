/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle on screen. Layout values are in reference units, which the canvas scales by the
 * screen's shorter side over 1080, and y grows upwards. The tests change the canvas size, a parent
 * or the Transform itself and then read ScreenRect, which must already reflect the change without
 * a frame in between.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// Allows a thousandth of a pixel, as scaling and turning leave small rounding errors in floats.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
  EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

// One set of layout values with the rectangles it must give on two screens. A rectangle is written
// as its lower-left corner followed by its size.
struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect portrait;   // on 1080 x 2220
  Rect landscape;  // on 1920 x 1080
};

// The size is the anchors' span of the parent plus the size delta, and the pivot sits at the
// anchored position from the anchors. For "stretch with margins" on the portrait screen the width
// is 1080 - 60 = 1020 and the pivot stands at 540 - 10 = 530, so the left edge is 530 - 510 = 20.
// In the top-right case the left edge is 1080 - 10 - 200 = 870.
const LayoutCase LAYOUTS[] = {
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1080, 2220}}, {{0, 0}, {1920, 1080}}},
    {"stretch with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-60, -80},
     {{20, 30}, {1020, 2140}},
     {{20, 30}, {1860, 1000}}},
    {"bottom-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {{10, 20}, {100, 50}},
     {{10, 20}, {100, 50}}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {200, 80},
     {{870, 2120}, {200, 80}},
     {{1710, 980}, {200, 80}}},
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 100},
     {300, 100},
     {{390, 1160}, {300, 100}},
     {{810, 590}, {300, 100}}},
    {"top bar",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 150},
     {{0, 2070}, {1080, 150}},
     {{0, 930}, {1920, 150}}},
    {"right column",
     {1, 0},
     {1, 1},
     {1, 0},
     {0, 0},
     {120, -200},
     {{960, 0}, {120, 2020}},
     {{1800, 0}, {120, 880}}},
};

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceRectanglesAtEveryScreenSize) {
  for (const LayoutCase& layout : LAYOUTS) {
    SCOPED_TRACE(layout.name);
    // The previous layout left the canvas at 540 x 1110, so the size is set again before the
    // portrait rectangle is compared.
    canvas->SetScreenSize({1080, 2220});
    RectTransform& rect = RectTransform::Of(scene.CreateObject(layout.name, &canvasObject->GetTransform()));
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.sizeDelta);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    ExpectRect(rect.ScreenRect(), layout.portrait);

    // The same layout after the window turns, and at half the pixels: the anchored values stay put.
    canvas->SetScreenSize({1920, 1080});
    ExpectRect(rect.ScreenRect(), layout.landscape);
    // Half of 1080 x 2220 gives a scale of 0.5, so both corner and size are halved while the
    // anchored position keeps its value.
    canvas->SetScreenSize({540, 1110});
    ExpectRect(rect.ScreenRect(), {layout.portrait.min * 0.5f, layout.portrait.size * 0.5f});
    EXPECT_EQ(rect.AnchoredPosition(), layout.anchoredPosition);
  }
}

TEST_F(RectTransformTest, ScaleFollowsTheShorterSideOfTheScreen) {
  const struct {
    glm::ivec2 screen;
    float scale;
  } cases[] = {{{1080, 2220}, 1.0f}, {{540, 1110}, 0.5f},
               {{1920, 1080}, 1.0f}, {{720, 1280}, 720.0f / 1080.0f},
               {{2160, 4440}, 2.0f}, {{1280, 720}, 720.0f / 1080.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
    canvas->SetScreenSize(c.screen);
    EXPECT_FLOAT_EQ(canvas->Scale(), c.scale);
    // The canvas measures itself in reference units: 1280 x 720 has a scale of 2/3 and a size of
    // 1920 x 1080, which multiplied together give the screen back.
    const glm::vec2 size = RectTransform::Of(*canvasObject).Size();
    EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.screen.x), 1e-2f);
    EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.screen.y), 1e-2f);
  }
}

TEST_F(RectTransformTest, CanvasFollowsTheDeviceUnlessPinned) {
  device.SetDrawableSize({540, 1110});
  canvas->FollowDeviceSize();
  // FollowDeviceSize takes the size over at once; a later change of the device is picked up when
  // the canvas is next drawn.
  EXPECT_FLOAT_EQ(canvas->Scale(), 0.5f);
  device.SetDrawableSize({1920, 1080});
  DrawnLabels();
  EXPECT_EQ(canvas->ScreenSize(), glm::ivec2(1920, 1080));
  // A size set by hand pins the canvas: the device still reports 1920 x 1080, yet drawing no
  // longer takes that over.
  canvas->SetScreenSize({720, 1280});
  DrawnLabels();
  EXPECT_EQ(canvas->ScreenSize(), glm::ivec2(720, 1280));
}

TEST_F(RectTransformTest, WorldPositionsAreScreenPixels) {
  canvas->SetScreenSize({540, 1110});
  SceneObject& panel = Place("Panel", {100, 200}, {300, 100});
  EXPECT_NEAR(panel.GetTransform().Position().x, 50.0f, 1e-4f);
  EXPECT_NEAR(panel.GetTransform().Position().y, 100.0f, 1e-4f);

  // Moving the Transform to a screen point (a dragged control does that) moves the rectangle there, and
  // the anchored position agrees with it through later resizes.
  panel.GetTransform().SetPosition({270.0f, 555.0f, 0.0f});
  // At a scale of 0.5 the screen point (270, 555) is (540, 1110) in reference units, and the 300 x
  // 100 panel covers 150 x 50 pixels. Back at full scale the same anchored position gives the
  // corner (540, 1110).
  RectTransform& rect = RectTransform::Of(panel);
  ExpectRect(rect.ScreenRect(), {{270, 555}, {150, 50}});
  EXPECT_NEAR(rect.AnchoredPosition().x, 540.0f, 1e-3f);
  EXPECT_NEAR(rect.AnchoredPosition().y, 1110.0f, 1e-3f);
  canvas->SetScreenSize({1080, 2220});
  ExpectRect(rect.ScreenRect(), {{540, 1110}, {300, 100}});
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsCorners) {
  SceneObject& panel = Place("Panel", {100, 100}, {400, 300});
  RectTransform& badge = RectTransform::Of(scene.CreateObject("Badge", &panel.GetTransform()));
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  badge.SetSizeDelta({50, 40});
  badge.SetAnchoredPosition({-5, -5});
  // The panel's upper right corner is (500, 400). Less the offset of 5 and the badge's 50 x 40,
  // the badge starts at (445, 355).
  ExpectRect(badge.ScreenRect(), {{445, 355}, {50, 40}});

  RectTransform::Of(panel).SetSizeDelta({600, 500});
  ExpectRect(badge.ScreenRect(), {{645, 555}, {50, 40}});
  // A new pivot keeps the panel's anchored position, so the panel moves and its badge with it.
  RectTransform::Of(panel).SetPivot({0.5f, 0.5f});
  EXPECT_EQ(badge.AnchoredPosition(), glm::vec2(-5, -5));
  // With the pivot in the middle, the 600 x 500 panel shifts by half its size, (300, 250), to the
  // left and down, which takes the badge from (645, 555) to (345, 305).
  ExpectRect(badge.ScreenRect(), {{345, 305}, {50, 40}});
}

// Corner offsets are measured from the anchors to the rectangle's corners, so the uneven pivot
// must not affect them. Upper offsets are negative when they point inwards: the width is 1080 - 40
// - 20 = 1020.
TEST_F(RectTransformTest, OffsetsDescribeStretchedMargins) {
  RectTransform& rect = RectTransform::Of(scene.CreateObject("Sheet", &canvasObject->GetTransform()));
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.25f, 0.75f});
  rect.SetCornerOffsets({40, 60}, {-20, -100});
  ExpectRect(rect.ScreenRect(), {{40, 60}, {1020, 2060}});
  EXPECT_EQ(rect.LowerCornerOffset(), glm::vec2(40, 60));
  EXPECT_EQ(rect.UpperCornerOffset(), glm::vec2(-20, -100));
}

TEST_F(RectTransformTest, TurnedRectanglesAreHitInTheirOwnShape) {
  SceneObject& diamond = Place("Diamond", {400, 400}, {200, 200});
  RectTransform& rect = RectTransform::Of(diamond);
  // Moving the pivot to the middle would shift the rectangle, so the position is set to its centre
  // (500, 500) and it covers 400 to 600 as before. The turn then goes around that centre.
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({500, 500});
  EXPECT_TRUE(rect.ContainsScreenPoint({405, 405}));
  diamond.GetTransform().SetLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(rect.ContainsScreenPoint({500, 500}));
  EXPECT_TRUE(rect.ContainsScreenPoint({500, 635}));   // along the turned diagonal
  EXPECT_FALSE(rect.ContainsScreenPoint({405, 405}));  // the old corner is outside now
  // ScreenRect is the upright box around the turned square, reaching half a diagonal, 100 times
  // the root of 2, from the centre. It is larger than the shape that ContainsScreenPoint tests.
  ExpectRect(rect.ScreenRect(), {{500 - 141.4214f, 500 - 141.4214f}, {282.8427f, 282.8427f}});
}

}  // namespace
}  // namespace engine::ui
