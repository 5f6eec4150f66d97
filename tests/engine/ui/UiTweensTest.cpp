/*
 * Checks that tweens move, tint and fade controls to their exact end values and cope with a
 * control that is destroyed midway. Each test starts tweens on its own engine and advances it by
 * hand in fixed steps, so the timing does not depend on the real clock.
 */
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class UiTweensTest : public UiFixture {
 protected:
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
  }
  TweenEngine tweens;
};

TEST_F(UiTweensTest, SlidesAPanelByItsAnchoredPositionAndFadesItsPictureAndGroup) {
  Image& panel = PlaceImage("BottomPanel", {0, 0}, {1080, 300});
  auto& group = panel.Object().AddComponent<CanvasGroup>();
  RectTransform& rect = panel.GetRectTransform();
  UiTweens::AnchoredPosition(tweens, rect, {0, -300}, 0.2f);
  UiTweens::Color(tweens, panel, {1, 0, 0, 1}, 0.2f);
  UiTweens::Alpha(tweens, group, 0.0f, 0.2f);
  // Six frames of 1/60 s make 0.1 s, half of the 0.2 s duration, so the panel must be strictly
  // between its two places.
  Step(6);
  EXPECT_GT(rect.AnchoredPosition().y, -300.0f);
  EXPECT_LT(rect.AnchoredPosition().y, 0.0f);
  EXPECT_TRUE(tweens.IsTweening(&rect));
  Step(6);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -300));
  EXPECT_EQ(rect.ScreenRect().min.y, -300.0f);
  EXPECT_EQ(panel.GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(group.Alpha(), 0.0f);

  UiTweens::Alpha(tweens, panel, 0.5f, 0.2f);
  Step(12);
  EXPECT_FLOAT_EQ(panel.Alpha(), 0.5f);
}

TEST_F(UiTweensTest, ATweenOfADestroyedControlEndsWithoutTouchingIt) {
  Image& balloon = PlaceImage("Balloon", {0, 0}, {100, 100});
  UiTweens::AnchoredPosition(tweens, balloon.GetRectTransform(), {500, 500}, 0.5f);
  Step(3);
  scene.Destroy(balloon.Object());
  // Ends the frame after Destroy so that the object is really gone before the tween advances
  // again, with most of its 0.5 s still to run.
  scene.EndOfFrame();
  Step(60);  // the sanitizer build stops here if the setter reaches the freed rectangle
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::ui
