/*
 * Checks three controls that move over time: a panel that pops in, a switch whose knob slides and
 * a label that sinks with its button. Step runs the scene's frame calls and then advances the
 * tweens by a sixtieth of a second, so animations are measured in frames. The TweenEngine is a
 * global that the fixture sets before a test builds its controls and clears when it ends.
 */
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/PressOffset.h"
#include "engine/ui/SwitchLook.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class AnimatedControlsTest : public UiFixture {
 protected:
  AnimatedControlsTest() { TweenEngine::SetCurrent(&tweens); }
  ~AnimatedControlsTest() override { TweenEngine::SetCurrent(nullptr); }
  // Frame calls come before the tweens, so a tween started in a frame call already moves within
  // that same step.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      scene.RunFrameCalls();
      tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
  }
  TweenEngine tweens;
};

TEST_F(AnimatedControlsTest, APanelGrowsAndFadesInEachTimeItIsShown) {
  SceneObject& panel = Place("Panel", {0, 0}, {900, 600});
  // The panel is hidden before PopIn is added, so the first pass of the loop is its first showing.
  // The second pass proves that scale and alpha go back to their start values.
  panel.SetActive(false);
  panel.AddComponent<PopIn>();
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    panel.SetActive(true);
    // The test adds no CanvasGroup itself; the one found here came with PopIn.
    auto* group = panel.Get<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, PopIn::DEFAULT_START_SCALE);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(5);
    EXPECT_GT(panel.GetTransform().LocalScale().x, PopIn::DEFAULT_START_SCALE);
    EXPECT_LT(panel.GetTransform().LocalScale().x, 1.0f);
    Step(7);  // 0.2 s in all
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    panel.SetActive(false);
  }
}

TEST_F(AnimatedControlsTest, ASwitchStartsInPlaceAndSlidesWhenFlipped) {
  Image& track = PlaceImage("Switch", {0, 0}, {132, 72});
  auto& toggle = track.Object().AddComponent<Toggle>();
  // The toggle is on before the look gets its parts, so the knob must stand at 66 at once, without
  // a slide from 6.
  toggle.SetIsOnSilently(true);
  SceneObject& knob = Place("Knob", {0, 0}, {60, 60}, &track.Object());
  const Color off{0.35f, 0.38f, 0.44f, 1.0f};
  const Color on{0.25f, 0.65f, 0.42f, 1.0f};
  auto& look = track.Object().AddComponent<SwitchLook>();
  look.SetParts({&toggle, &RectTransform::Of(knob), &track, 6.0f, 66.0f, off, on});
  EXPECT_FLOAT_EQ(RectTransform::Of(knob).AnchoredPosition().x, 66.0f);
  EXPECT_EQ(track.GetColor(), on);

  toggle.OnClicked({});
  // Three of the nine frames, 0.05 s of 0.15 s, leave the knob strictly between its two ends.
  Step(3);
  const float midway = RectTransform::Of(knob).AnchoredPosition().x;
  EXPECT_GT(midway, 6.0f);
  EXPECT_LT(midway, 66.0f);
  Step(6);  // 0.15 s in all
  EXPECT_FLOAT_EQ(RectTransform::Of(knob).AnchoredPosition().x, 6.0f);
  EXPECT_EQ(track.GetColor(), off);
}

TEST_F(AnimatedControlsTest, AHeldButtonsLabelGoesDownAndComesBackWhenLetGoOrHidden) {
  Image& face = PlaceImage("Button", {100, 100}, {400, 132});
  auto& button = face.Object().AddComponent<Button>();
  SceneObject& label = Place("Label", {24, 24}, {352, 84}, &face.Object());
  face.Object().AddComponent<PressOffset>().SetTarget(&button, &RectTransform::Of(label), {0, -4});
  // At rest the label's lower edge is at 100 + 24 = 124; while the button is held, the offset of
  // -4 brings it to 120.
  const auto labelY = [&] { return RectTransform::Of(label).ScreenRect().min.y; };

  Touch(TouchPhase::BEGAN, {300, 160});
  Step(1);
  EXPECT_FLOAT_EQ(labelY(), 120.0f);
  Touch(TouchPhase::ENDED, {300, 160});
  Step(1);
  EXPECT_FLOAT_EQ(labelY(), 124.0f);

  Touch(TouchPhase::BEGAN, {300, 160});
  Step(1);
  // The button is hidden while still pressed and no step follows, so hiding or showing has to put
  // the label back by itself.
  face.Object().SetActive(false);
  face.Object().SetActive(true);
  EXPECT_FLOAT_EQ(labelY(), 124.0f);
}

}  // namespace
}  // namespace engine::ui
