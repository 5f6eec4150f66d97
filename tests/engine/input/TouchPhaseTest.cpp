/*
 * Follows touches through their phases, from mouse, finger and injected input to the list that an
 * Input shows for each frame. A touch has one phase per frame, so events that would need two are
 * spread over the next frame, and an ended or cancelled touch is listed once more before it goes.
 * The tests depend on the grouping of events into Frame() calls. Positions are drawable pixels
 * from the bottom left, twice the window units used by Press, Drag and Release.
 */
#include <ostream>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "InputFixture.h"

namespace engine {
namespace {

using TouchPhaseTest = InputFixture;

TEST_F(TouchPhaseTest, MousePressDragAndReleaseGoThroughEveryPhase) {
  Frame({Press({100, 200})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, Input::MOUSE_FINGER_ID);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(200, 1080));

  // Both moves fall into one frame and give one MOVED touch. Its delta spans them together: from
  // (200, 1080) to (240, 1120) is (40, 40).
  Frame({Drag({110, 190}), Drag({120, 180})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::MOVED);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(240, 1120));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(40, 40));

  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::STATIONARY);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0, 0));

  // The release point counts as well: the touch ends at x 125 * 2 = 250, although no motion event
  // went there.
  Frame({Release({125, 180})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(250, 1120));

  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.Touches().empty());
}

TEST_F(TouchPhaseTest, MotionWithoutTheLeftButtonHeldIsNoTouch) {
  Frame({InputEvents::MouseMotion({10, 10}, false),
         InputEvents::MouseButton(true, {10, 10}, SDL_BUTTON_RIGHT)});
  EXPECT_EQ(input.TouchCount(), 0);
  Frame({Press({10, 10})});
  // The motion claims a held button but comes after the release, so it must neither revive the old
  // touch nor start another.
  Frame({Release({10, 10}), Drag({50, 50})});
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchPhaseTest, ATapWithinOneFrameIsStillSeenToBeginAndEnd) {
  // A tap this short would be lost if only its final state were shown. The first frame shows the
  // press at its own position, and the movement waits for the next.
  Frame({Press({100, 200}), Drag({104, 200}), Release({105, 200})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(200, 1080));

  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(210, 1080));
  // Measured from the position shown in the frame before: 210 - 200 = 10, covering the drag and
  // the release.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(10, 0));

  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchPhaseTest, APressRightAfterAReleaseBeginsOnTheNextFrame) {
  Frame({Press({10, 10})});
  // The old touch needs this frame for ENDED, so the new press is held back instead of overwriting
  // it.
  Frame({Release({10, 10}), Press({30, 30})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(60, 1420));
}

TEST_F(TouchPhaseTest, APressWhoseReleaseWasLostCancelsTheOldTouchFirst) {
  Frame({Press({10, 10})});
  // A second press with no release between means that the first touch can no longer end normally.
  // It is cancelled, not ended, so it can't pass for a completed tap.
  Frame({Press({30, 30})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::CANCELED);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
}

TEST_F(TouchPhaseTest, LosingFocusCancelsAHeldButtonWithoutPausing) {
  Frame({Press({10, 10})});
  // The release may go to another window once focus is lost, so the touch can't wait for it.
  Frame({InputEvents::Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::CANCELED);
  EXPECT_FALSE(input.PausedThisFrame());
  EXPECT_FALSE(input.Paused());
  // The release that finally arrives after focus returns belongs to no touch.
  Frame({Release({10, 10})});
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchPhaseTest, FingersUseWindowFractionsOfTheDrawableAndGetTheirOwnIds) {
  Frame({InputEvents::Finger(SDL_FINGERDOWN, 77, {0.25f, 0.1f})});
  // The first finger goes from (180, 1332) to (360, 1110). Fractions grow downwards and pixels
  // upwards, hence the negative y in the delta of (180, -222).
  Frame({InputEvents::Finger(SDL_FINGERDOWN, 78, {0.5f, 0.5f}),
         InputEvents::Finger(SDL_FINGERMOTION, 77, {0.5f, 0.25f})});
  ASSERT_EQ(input.TouchCount(), 2);
  // Copies, because the ids are compared again after later frames have changed the list.
  const Touch first = input.GetTouch(0);
  const Touch second = input.GetTouch(1);
  EXPECT_EQ(first.phase, TouchPhase::MOVED);
  EXPECT_EQ(first.position, glm::vec2(360, 1110));
  EXPECT_EQ(first.deltaPosition, glm::vec2(180, -222));
  EXPECT_EQ(second.phase, TouchPhase::BEGAN);
  EXPECT_EQ(second.position, glm::vec2(360, 740));
  EXPECT_NE(first.fingerId, second.fingerId);
  EXPECT_NE(first.fingerId, Input::MOUSE_FINGER_ID);
  EXPECT_NE(second.fingerId, Input::MOUSE_FINGER_ID);

  Frame({InputEvents::Finger(SDL_FINGERUP, 77, {0.5f, 0.25f})});
  // The lifted finger is dropped after its ENDED frame, and the remaining one moves up to index 0.
  // Code that follows a finger should therefore use fingerId, not the index.
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, second.fingerId);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::STATIONARY);
}

TEST_F(TouchPhaseTest, WithMultiTouchOffASecondFingerIsIgnoredToTheEnd) {
  input.SetMultiTouchEnabled(false);
  Frame({InputEvents::Finger(SDL_FINGERDOWN, 1, {0.1f, 0.1f})});
  Frame({InputEvents::Finger(SDL_FINGERDOWN, 2, {0.9f, 0.9f})});
  ASSERT_EQ(input.TouchCount(), 1);
  const int firstId = input.GetTouch(0).fingerId;
  // The ignored finger's release must not end the finger that is still down.
  Frame({InputEvents::Finger(SDL_FINGERUP, 2, {0.9f, 0.9f})});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, firstId);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::STATIONARY);
}

TEST_F(TouchPhaseTest, AFingerThatMultiTouchOffIgnoredCannotEndTheNextOne) {
  input.SetMultiTouchEnabled(false);
  Frame({InputEvents::Finger(SDL_FINGERDOWN, 1, {0.1f, 0.1f})});
  Frame({InputEvents::Finger(SDL_FINGERDOWN, 2, {0.9f, 0.9f})});
  // The first finger lifts and a third lands while the ignored second one is still down.
  Frame({InputEvents::Finger(SDL_FINGERUP, 1, {0.1f, 0.1f}),
         InputEvents::Finger(SDL_FINGERDOWN, 3, {0.5f, 0.5f})});
  Frame({InputEvents::Finger(SDL_FINGERUP, 2, {0.9f, 0.9f})});
  ASSERT_EQ(input.TouchCount(), 1);
  // This is the third finger, at the centre of the screen; the first one was at (72, 1332). It is
  // STATIONARY because it began in the frame before and the ignored finger's release left it
  // alone.
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(360, 740));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::STATIONARY);
}

struct SyntheticCase {
  const char* name;
  std::vector<SDL_Event> events;
};

void PrintTo(const SyntheticCase& scenario, std::ostream* out) { *out << scenario.name; }

class SyntheticEventTest : public InputFixture, public ::testing::WithParamInterface<SyntheticCase> {};

// SDL can turn touches into mouse events and clicks into finger events, marked by the special ids
// set here. In both cases the real event lands on (180, 1332), and the synthetic ones lie
// elsewhere, so one that slipped through would show as a second touch or a wrong position.
std::vector<SyntheticCase> SyntheticCases() {
  SDL_Event mouseFromTouch = InputEvents::MouseButton(true, {100, 200});
  mouseFromTouch.button.which = SDL_TOUCH_MOUSEID;
  SDL_Event motionFromTouch = InputEvents::MouseMotion({120, 220}, true);
  motionFromTouch.motion.which = SDL_TOUCH_MOUSEID;
  const SDL_Event touchFromMouse = InputEvents::Finger(SDL_FINGERDOWN, 0, {0.3f, 0.3f}, SDL_MOUSE_TOUCHID);
  return {
      {"a finger and the click SDL makes of it",
       {InputEvents::Finger(SDL_FINGERDOWN, 5, {0.25f, 0.1f}), mouseFromTouch, motionFromTouch}},
      {"a click and the finger SDL makes of it", {InputEvents::MouseButton(true, {90, 74}), touchFromMouse}},
  };
}

TEST_P(SyntheticEventTest, ArrivesOnce) {
  // Frame() takes a braced list and can't accept the vector, so the events are queued first and an
  // empty Frame() polls them. The loop copies each event because SDL_PushEvent needs a non-const
  // pointer.
  for (SDL_Event event : GetParam().events) ASSERT_EQ(SDL_PushEvent(&event), 1);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(180, 1332));
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::STATIONARY);
}

// GoogleTest builds the parameters before any SetUp() runs, so SyntheticCases() must not depend on
// SDL being initialised.
INSTANTIATE_TEST_SUITE_P(BothDirections, SyntheticEventTest, ::testing::ValuesIn(SyntheticCases()));

TEST_F(TouchPhaseTest, InjectedTouchesTakeEffectAtTheNextFrameLikePushedEvents) {
  // Injected positions are already in drawable pixels, so (50, 60) is neither scaled nor flipped,
  // and the given finger id is kept.
  input.InjectTouch(3, {50, 60}, TouchPhase::BEGAN);
  EXPECT_EQ(input.TouchCount(), 0);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(50, 60));

  input.InjectTouch(3, {70, 60}, TouchPhase::MOVED);
  // ENDED wins over the move in the same frame, but no distance is lost: 80 - 50 = 30. Only a
  // begin and an end together need two frames.
  input.InjectTouch(3, {80, 60}, TouchPhase::ENDED);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, 0));
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchPhaseTest, AskingForATouchPastTheCountThrows) {
  Frame({Press({10, 10})});
  EXPECT_THROW(input.GetTouch(1), std::out_of_range);
  // A negative index has to be rejected too, not converted into a huge unsigned one.
  EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
}

}  // namespace
}  // namespace engine
