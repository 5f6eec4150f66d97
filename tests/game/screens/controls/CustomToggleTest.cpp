/*
 * Drives a toggle switch through real touches and direct calls, and checks its state, its listener
 * and the place of its knob. A tap goes from the event system to the toggle, which changes state
 * and tells the listener at once, while the knob needs SLIDE_FRAMES frames to arrive.
 * UpdateToggle() also tells the listener but puts the knob in place without a slide. The tests
 * therefore advance frames after a tap, and not after a set value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Touch.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/controls/CustomToggle.h"
#include "scene/ui/UiBuilder.h"
#include "scene/ui/UiTokens.h"

namespace game::testing {
namespace {

constexpr int SLIDE_FRAMES = 8;  // CustomToggle::SLIDE_SECONDS, to the next whole frame

// A switch as the screens build it, in the middle of a phone screen, with every state its listener
// heard.
class CustomToggleTest : public ::testing::Test {
 protected:
  CustomToggleTest() {
    engine::SceneObject& screen = scene::UiBuilder::Canvas(runtime.GetScene(), "Screen", 0);
    scene::UiBuilder::EnsureEventSystem(runtime.GetScene());
    parts = scene::UiBuilder(screen).CustomSwitch("Vegas", scene::UiPlace::Centre({400.0f, 200.0f}));
    parts.toggle->SetToggleUpdateListener([this](bool enabled) { heard.push_back(enabled); });
  }

  // Press and release at the same point with the same finger id make a click. Both go straight to
  // the event system, so no frame passes and a slide started by the tap has not moved yet.
  void Tap(glm::vec2 point) {
    engine::ui::EventSystem& system = *engine::ui::EventSystem::Current();
    system.ProcessTouches({engine::Touch{0, point, glm::vec2(0.0f), engine::TouchPhase::BEGAN}});
    system.ProcessTouches({engine::Touch{0, point, glm::vec2(0.0f), engine::TouchPhase::ENDED}});
  }
  // The knob's place, which holds its face.
  engine::ui::RectTransform& Knob() const {
    return engine::ui::RectTransform::Of(parts.knob->GetTransform().Parent()->Object());
  }
  engine::ui::Rect TrackOnScreen() const { return parts.track->GetRectTransform().ScreenRect(); }
  engine::ui::Rect KnobFaceOnScreen() const { return parts.knob->GetRectTransform().ScreenRect(); }

  engine::Runtime runtime{engine::Runtime::Options{}};
  scene::UiBuilder::CustomSwitchParts parts;
  std::vector<bool> heard;
};

// The toggle works out both resting places from the knob's rect as it was laid out. With width 60
// the offsets are 30 from the left end and -30 from the right. On the 132 wide track the knob's
// centre then rests 30 or 102 from the left end, and its edge touches the end.
TEST_F(CustomToggleTest, TheKnobPlacesComeFromItsAnchorHeightOffsetAndWidth) {
  struct Case {
    float anchorY;
    float anchoredY;
    float width;
  };
  for (const Case c : {Case{0.5f, 0.0f, 72.0f}, Case{0.25f, 6.0f, 60.0f}, Case{1.0f, -36.0f, 40.0f}}) {
    SCOPED_TRACE(std::to_string(c.anchorY) + " " + std::to_string(c.anchoredY) + " " +
                 std::to_string(c.width));
    engine::SceneObject& track = runtime.GetScene().CreateObject("Track", &parts.track->GetTransform());
    engine::ui::RectTransform::Of(track).SetSizeDelta({132.0f, 72.0f});
    track.AddComponent<engine::ui::Image>();
    engine::SceneObject& knob = runtime.GetScene().CreateObject("Knob", &track.GetTransform());
    auto& knobRect = engine::ui::RectTransform::Of(knob);
    knobRect.SetAnchors({0.5f, c.anchorY}, {0.5f, c.anchorY});
    knobRect.SetSizeDelta({c.width, c.width});
    // The x of 12 turns up in none of the expected places: only the height offset is taken over
    // from the layout. The rect must be complete before the toggle is added, since the toggle
    // takes its places from it.
    knobRect.SetAnchoredPosition({12.0f, c.anchoredY});
    auto& toggle = track.AddComponent<CustomToggle>(knobRect);

    EXPECT_EQ(toggle.DisabledAnchorMinMax(), glm::vec2(0.0f, c.anchorY));
    EXPECT_EQ(toggle.DisabledAnchoredPosition(), glm::vec3(c.width * 0.5f, c.anchoredY, 0.0f));
    EXPECT_EQ(toggle.EnabledAnchorMinMax(), glm::vec2(1.0f, c.anchorY));
    EXPECT_EQ(toggle.EnabledAnchoredPosition(), glm::vec3(c.width * -0.5f, c.anchoredY, 0.0f));

    // Off it rests inside the track's left end, on inside its right end, at the height it was put.
    const engine::ui::Rect trackRect = engine::ui::RectTransform::Of(track).LocalRect();
    // Taken before the first UpdateToggle(), as the reference for both states: moving the knob
    // sideways must not change its height.
    const float centreY = knobRect.RectInParent().Center().y;
    toggle.UpdateToggle(false);
    EXPECT_FLOAT_EQ(knobRect.RectInParent().min.x, trackRect.min.x);
    EXPECT_FLOAT_EQ(knobRect.RectInParent().Center().y, centreY);
    // Both anchors must move together. If they came apart, the knob would stretch with the track
    // instead of keeping its width.
    EXPECT_EQ(knobRect.AnchorMin(), knobRect.AnchorMax());
    toggle.UpdateToggle(true);
    EXPECT_FLOAT_EQ(knobRect.RectInParent().Max().x, trackRect.Max().x);
    EXPECT_FLOAT_EQ(knobRect.RectInParent().Center().y, centreY);
    EXPECT_EQ(knobRect.AnchorMin(), knobRect.AnchorMax());
  }
}

TEST_F(CustomToggleTest, ClickedTwiceItCallsItsListenerTwiceAndEndsWhereItBegan) {
  // The off state is recorded first, so that after two taps the knob, sprite and colour can be
  // compared with it exactly.
  const engine::ui::Rect knobAtStart = KnobFaceOnScreen();
  const auto trackSprite = parts.track->GetSprite();
  const engine::Color offColour = parts.track->GetColor();

  Tap(TrackOnScreen().Center());
  EXPECT_TRUE(parts.toggle->Enabled());
  EXPECT_EQ(parts.track->GetColor(), parts.toggle->backgroundColorEnabled);
  runtime.AdvanceFrames(SLIDE_FRAMES);
  EXPECT_GT(KnobFaceOnScreen().min.x, knobAtStart.min.x);
  // The margin is half the difference in height between track and knob face. A track 72 high with
  // a face 60 high, for example, would leave 6 above, below and at the end.
  EXPECT_NEAR(KnobFaceOnScreen().Max().x,
              TrackOnScreen().Max().x - (TrackOnScreen().size.y - KnobFaceOnScreen().size.y) * 0.5f, 0.01f)
      << "the knob keeps the same margin at the right end as round it";

  // Above the track, still within the thumb's reach.
  Tap(TrackOnScreen().Center() + glm::vec2(0.0f, scene::UiTokens::TOUCH_TARGET * 0.5f - 4.0f));
  // The tap before this lands 4 units inside the upper edge of a touch target centred on the
  // track, so the area that takes touches must reach beyond the drawn track.
  runtime.AdvanceFrames(SLIDE_FRAMES);

  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(parts.toggle->Enabled());
  EXPECT_EQ(KnobFaceOnScreen(), knobAtStart);
  EXPECT_EQ(parts.track->GetSprite(), trackSprite);
  EXPECT_EQ(parts.track->GetColor(), offColour);
  EXPECT_NE(parts.toggle->backgroundColorEnabled, offColour) << "on and off must look different";
}

TEST_F(CustomToggleTest, AClickSlidesTheKnobOverWhileASetValueShowsAtOnce) {
  const float offX = KnobFaceOnScreen().min.x;
  // Setting the value both ways measures the two end places first; the slide is then checked
  // against them.
  parts.toggle->UpdateToggle(true);
  const float onX = KnobFaceOnScreen().min.x;
  ASSERT_GT(onX, offX);
  parts.toggle->UpdateToggle(false);
  EXPECT_EQ(KnobFaceOnScreen().min.x, offX);
  // UpdateToggle() reported to the listener as well, so those entries are dropped before the tap
  // is judged.
  heard.clear();

  Tap(TrackOnScreen().Center());
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the state changes with the click, before the knob arrives";
  // The anchors switch to the on side with the click, while the face stays where it was. The
  // anchored position has to make up the difference at first and then runs to its resting value
  // during the slide.
  EXPECT_EQ(Knob().AnchorMin(), parts.toggle->EnabledAnchorMinMax());
  EXPECT_FLOAT_EQ(KnobFaceOnScreen().min.x, offX) << "the knob does not jump";
  runtime.AdvanceFrames(3);
  EXPECT_GT(KnobFaceOnScreen().min.x, offX);
  EXPECT_LT(KnobFaceOnScreen().min.x, onX);
  // Together with the 3 frames above this makes the full 8, so the knob must arrive exactly now.
  runtime.AdvanceFrames(SLIDE_FRAMES - 3);
  EXPECT_FLOAT_EQ(KnobFaceOnScreen().min.x, onX);
  EXPECT_EQ(glm::vec3(Knob().AnchoredPosition(), 0.0f), parts.toggle->EnabledAnchoredPosition());

  // A value set during a slide stops it where it belongs.
  Tap(TrackOnScreen().Center());
  // The second tap turns the switch off, and two frames take the knob part of the way left before
  // the set value brings it back.
  runtime.AdvanceFrames(2);
  parts.toggle->UpdateToggle(true);
  EXPECT_FLOAT_EQ(KnobFaceOnScreen().min.x, onX);
  // Lets a whole slide's time pass: if the interrupted slide were still running, it would pull the
  // knob away again.
  runtime.AdvanceFrames(SLIDE_FRAMES);
  EXPECT_FLOAT_EQ(KnobFaceOnScreen().min.x, onX);
}

TEST_F(CustomToggleTest, TellingTheListenerLeavesTheStateAndANewListenerReplacesTheOld) {
  parts.toggle->UpdateToggle(true);
  parts.toggle->OnToggleUpdate();
  // One entry comes from UpdateToggle() and one from OnToggleUpdate(), which repeats the current
  // state without changing it.
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  EXPECT_TRUE(parts.toggle->Enabled());

  std::vector<bool> second;
  parts.toggle->SetToggleUpdateListener([&second](bool enabled) { second.push_back(enabled); });
  Tap(TrackOnScreen().Center());
  // Still the two entries from before the tap: the replaced listener is no longer called.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(second, std::vector<bool>{false});
}

}  // namespace
}  // namespace game::testing
