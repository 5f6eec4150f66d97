/*
 * Checks how touches turn into clicks, held states and drags on the controls of a canvas. Tests
 * lay out images, buttons and receivers by corner and size, then feed touch phases to the event
 * system, either directly through the fixture or by way of an Input object read once a frame.
 * Results come back through click counters, a component that records drag calls, and the tint or
 * held state of a button. Later tests destroy controls, close the event system or change listeners
 * while a touch is being handled.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragReceiver.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// Logs each drag call with its position, in order of arrival, so that a test can check the whole
// sequence. It shares its object with an Image, which gives touches something to hit.
class DragRecorder : public Component, public IDragReceiver {
 public:
  void OnDragBegan(const PointerEvent& event) override {
    Record("began", event);
    // Runs after the call is recorded, so "began" is in the log even when the hook shuts things
    // down.
    if (onBegan) onBegan();
  }
  void OnDragMoved(const PointerEvent& event) override { Record("moved", event); }
  void OnDragEnded(const PointerEvent& event) override { Record("ended", event); }

  std::vector<std::string> calls;
  std::vector<glm::vec2> positions;
  std::function<void()> onBegan;

 private:
  void Record(const char* what, const PointerEvent& event) {
    calls.emplace_back(what);
    positions.push_back(event.position);
  }
};

class EventSystemTest : public UiFixture {
 protected:
  // The listener keeps a reference to `clicks`, so the counter must outlive any touch on the
  // button. The object is looked up again by name after it is placed, so the controls within a
  // test need distinct names.
  Button& MakeButton(const std::string& name, glm::vec2 corner, glm::vec2 size, int& clicks,
                     SceneObject* parent = nullptr) {
    PlaceImage(name, corner, size, parent);
    auto& button = scene.Find(name)->AddComponent<Button>();
    button.AddListener([&clicks] { ++clicks; });
    return button;
  }
};

TEST_F(EventSystemTest, OnlyTheTopMostOfOverlappingButtonsClicks) {
  int lower = 0;
  int upper = 0;
  MakeButton("Lower", {100, 100}, {300, 300}, lower);
  MakeButton("Upper", {200, 200}, {300, 300}, upper);
  Tap({250, 250});  // both are under the finger; the later sibling lies on top
  Tap({150, 150});  // only the lower one is
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 1);
}

TEST_F(EventSystemTest, ACanvasWithAHigherSortingOrderLiesOnTop) {
  SceneObject& popupCanvas = scene.CreateObject("PopupCanvas");
  // The popup is built before the table, so creation order alone would put it underneath; only the
  // sorting order lifts it.
  popupCanvas.AddComponent<Canvas>().SetSortingOrder(5);
  int table = 0;
  int popup = 0;
  MakeButton("Popup", {0, 0}, {500, 500}, popup, &popupCanvas);
  MakeButton("Table", {0, 0}, {500, 500}, table);  // created later, but its canvas is behind
  Tap({100, 100});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(table, 0);
}

TEST_F(EventSystemTest, ATouchCatchingControlBlocksWhatLiesBeneathEvenWhenItDoesNotReact) {
  int lower = 0;
  int upper = 0;
  MakeButton("Lower", {100, 100}, {300, 300}, lower);
  Button& top = MakeButton("Upper", {100, 100}, {300, 300}, upper);
  // Switching off interaction stops the reaction, not the hit: the upper button still swallows the
  // touch, and neither counter moves.
  top.SetInteractable(false);
  Tap({200, 200});
  EXPECT_EQ(upper, 0);
  EXPECT_EQ(lower, 0);

  // A picture that is not a raycast target lets the touch through.
  top.StateVisual()->SetRaycastTarget(false);
  Tap({200, 200});
  EXPECT_EQ(lower, 1);
}

TEST_F(EventSystemTest, ALabelOnAButtonClicksTheButton) {
  int clicks = 0;
  Button& button = MakeButton("Play", {100, 100}, {400, 150}, clicks);
  // The label covers the whole button and is its child, so the tap lands on the text and has to
  // find the button among its parents.
  Place("Label", {0, 0}, {400, 150}, &button.Object()).AddComponent<Text>().SetText("Play");
  Tap({300, 170});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverAnswersForControlsThatCanBeTouched) {
  int clicks = 0;
  MakeButton("Visible", {0, 0}, {200, 200}, clicks);
  MakeButton("Inactive", {300, 0}, {200, 200}, clicks).Object().SetActive(false);
  SceneObject& faded = Place("FadedPopup", {600, 0}, {200, 200});
  auto& fadedGroup = faded.AddComponent<CanvasGroup>();
  fadedGroup.SetAlpha(0.0f);
  // Alpha and blocking are separate settings. This group is invisible and lets touches through,
  // while the one below is just as invisible but keeps blocking.
  fadedGroup.SetBlocksRaycasts(false);
  MakeButton("FadedButton", {0, 0}, {200, 200}, clicks, &faded);
  SceneObject& hidden = Place("HiddenButBlocking", {0, 600}, {200, 200});
  hidden.AddComponent<CanvasGroup>().SetAlpha(0.0f);
  MakeButton("Shield", {0, 0}, {200, 200}, clicks, &hidden);
  SceneObject& ghostCanvas = scene.CreateObject("GhostCanvas");
  ghostCanvas.AddComponent<Canvas>().SetBlocksRaycasts(false);
  PlaceImage("Ghost", {600, 600}, {200, 200}, &ghostCanvas);

  // Each point lies within one of the areas laid out above, except the one on the empty table.
  // Children are placed relative to their parent, so "FadedButton" at {0, 0} covers x from 600 to
  // 800 and is tested at {700, 100}.
  const struct {
    const char* what;
    glm::vec2 point;
    bool over;
  } cases[] = {
      {"over a button", {100, 100}, true},
      {"empty table", {100, 1500}, false},
      {"inactive button", {400, 100}, false},
      {"group at alpha 0 that lets touches through", {700, 100}, false},
      {"group at alpha 0 that still blocks", {100, 700}, true},
      {"canvas that does not block", {700, 700}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(events->IsPointerOverControl(c.point), c.over);
  }
}

TEST_F(EventSystemTest, PointerOverIsKnownTheMomentATouchBegins) {
  int clicks = 0;
  MakeButton("Menu", {0, 2000}, {200, 200}, clicks);
  Input input;
  Input::SetCurrent(&input);
  input.InjectTouch(3, {100, 2100}, TouchPhase::BEGAN);
  input.InjectTouch(4, {500, 500}, TouchPhase::BEGAN);
  // Brings the injected touches into the current frame, so that the queries below can look fingers
  // up by id.
  input.BeginFrame();
  // Nothing has been processed by the event system yet this frame.
  EXPECT_TRUE(events->IsPointerOverControl(3));
  EXPECT_FALSE(events->IsPointerOverControl(4));
  EXPECT_FALSE(events->IsPointerOverControl(9));  // no such finger
  // `input` is a local, so the current pointer must be cleared before it goes out of scope.
  Input::SetCurrent(nullptr);
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnTheSameControl) {
  int clicks = 0;
  int other = 0;
  MakeButton("Undo", {100, 100}, {200, 200}, clicks);
  MakeButton("Tip", {400, 100}, {200, 200}, other);

  // Each sequence ends its touch, by release or cancel, because the same two buttons serve all
  // cases and a finger left down would spill into the next. Leaving the control gives up the click
  // for good, even if the finger comes back before it is lifted.
  const struct {
    const char* what;
    std::vector<std::pair<TouchPhase, glm::vec2>> steps;
    int clicks;
  } cases[] = {
      {"press and release inside", {{TouchPhase::BEGAN, {150, 150}}, {TouchPhase::ENDED, {250, 250}}}, 1},
      {"small moves inside",
       {{TouchPhase::BEGAN, {150, 150}}, {TouchPhase::MOVED, {180, 160}}, {TouchPhase::ENDED, {260, 170}}},
       1},
      {"release outside", {{TouchPhase::BEGAN, {150, 150}}, {TouchPhase::ENDED, {150, 800}}}, 0},
      {"release on another button", {{TouchPhase::BEGAN, {150, 150}}, {TouchPhase::ENDED, {450, 150}}}, 0},
      {"leave and come back",
       {{TouchPhase::BEGAN, {150, 150}}, {TouchPhase::MOVED, {150, 800}}, {TouchPhase::ENDED, {150, 150}}},
       0},
      {"cancelled", {{TouchPhase::BEGAN, {150, 150}}, {TouchPhase::CANCELED, {150, 150}}}, 0},
      {"press outside, release inside",
       {{TouchPhase::BEGAN, {150, 800}}, {TouchPhase::ENDED, {150, 150}}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, whereas `other` adds up over all of them and is checked once at the
    // end.
    clicks = 0;
    for (const auto& [phase, point] : c.steps) Touch(phase, point);
    EXPECT_EQ(clicks, c.clicks);
  }
  EXPECT_EQ(other, 0);
}

TEST_F(EventSystemTest, AButtonLooksPressedWhileHeldAndGreyWhileItDoesNotReact) {
  int clicks = 0;
  Button& button = MakeButton("Undo", {100, 100}, {200, 200}, clicks);
  Visual& picture = *button.StateVisual();
  picture.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
  Touch(TouchPhase::BEGAN, {150, 150});
  EXPECT_EQ(picture.Tint(), Control::PRESSED_TINT);
  // Sliding off restores the normal tint while the finger is still down, since a release there
  // would not click.
  Touch(TouchPhase::MOVED, {150, 800});
  EXPECT_EQ(picture.Tint(), Control::NORMAL_TINT);
  Touch(TouchPhase::ENDED, {150, 800});

  button.SetInteractable(false);
  EXPECT_EQ(picture.Tint(), Control::DISABLED_TINT);
  // A press on a disabled button must not replace the grey with the pressed tint.
  Touch(TouchPhase::BEGAN, {150, 150});
  EXPECT_EQ(picture.Tint(), Control::DISABLED_TINT);
  Touch(TouchPhase::ENDED, {150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(picture.GetColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));  // the game's own colour is untouched
}

TEST_F(EventSystemTest, AGroupThatIsNotInteractableSilencesItsButtons) {
  SceneObject& panel = Place("Panel", {0, 0}, {1080, 1000});
  auto& group = panel.AddComponent<CanvasGroup>();
  int clicks = 0;
  Button& button = MakeButton("Restart", {100, 100}, {200, 200}, clicks, &panel);
  group.SetInteractable(false);
  // Lets the button take up the group's new state before its tint is read.
  scene.RunFrameCalls();
  EXPECT_EQ(button.StateVisual()->Tint(), Control::DISABLED_TINT);
  Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  group.SetInteractable(true);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragsArriveInOrderAtTheControlThatWasPressed) {
  SceneObject& handle = Place("Handle", {100, 100}, {200, 200});
  handle.AddComponent<Image>();
  auto& drag = handle.AddComponent<DragRecorder>();
  Touch(TouchPhase::BEGAN, {150, 150});
  Touch(TouchPhase::MOVED, {155, 150});  // within the threshold: still a press
  EXPECT_TRUE(drag.calls.empty());
  // 20 units from the press passes the threshold that 5 did not. This one touch yields both
  // "began" and "moved", which is why two moves after the threshold record four calls in all, with
  // the release.
  Touch(TouchPhase::MOVED, {170, 150});
  Touch(TouchPhase::MOVED, {700, 900});  // far outside the control: the drag stays with it
  Touch(TouchPhase::ENDED, {710, 910});
  EXPECT_EQ(drag.calls, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
  EXPECT_EQ(drag.positions.back(), glm::vec2(710, 910));
}

TEST_F(EventSystemTest, ADragTakesOverTheClickOfAButtonInside) {
  SceneObject& list = Place("List", {0, 0}, {1080, 1000});
  list.AddComponent<Image>();
  auto& drag = list.AddComponent<DragRecorder>();
  int clicks = 0;
  Button& button = MakeButton("Row", {100, 100}, {800, 200}, clicks, &list);
  Touch(TouchPhase::BEGAN, {200, 200});
  EXPECT_TRUE(button.IsHeld());
  // Still within the button, whose area runs from y 100 to 300, so it is the drag and not leaving
  // the control that ends the hold.
  Touch(TouchPhase::MOVED, {200, 260});
  EXPECT_FALSE(button.IsHeld());
  // Released exactly where it was pressed, which would count as a click had the list not taken the
  // touch over.
  Touch(TouchPhase::ENDED, {200, 200});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(drag.calls.front(), "began");
  EXPECT_EQ(drag.calls.back(), "ended");
}

TEST_F(EventSystemTest, AVanishedFingerEndsItsDragAndItsPress) {
  SceneObject& handle = Place("Handle", {100, 100}, {200, 200});
  handle.AddComponent<Image>();
  auto& drag = handle.AddComponent<DragRecorder>();
  int clicks = 0;
  Button& button = MakeButton("Other", {500, 100}, {200, 200}, clicks);
  // Two fingers at once: finger 1 presses the drag handle, finger 2 the button, and each is
  // followed by its own id.
  events->ProcessTouches({{1, {150, 150}, {}, TouchPhase::BEGAN}, {2, {550, 150}, {}, TouchPhase::BEGAN}});
  events->ProcessTouches(
      {{1, {190, 150}, {}, TouchPhase::MOVED}, {2, {550, 150}, {}, TouchPhase::STATIONARY}});
  EXPECT_TRUE(button.IsHeld());
  // An empty list means both fingers are gone without an ENDED phase. The drag must still be
  // closed, and the press dropped without a click.
  events->ProcessTouches({});
  EXPECT_EQ(drag.calls.back(), "ended");
  EXPECT_FALSE(button.IsHeld());
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AControlDestroyedDuringATouchHearsNothingMore) {
  SceneObject& handle = Place("Handle", {100, 100}, {200, 200});
  handle.AddComponent<Image>();
  auto& drag = handle.AddComponent<DragRecorder>();
  Touch(TouchPhase::BEGAN, {150, 150});
  Touch(TouchPhase::MOVED, {190, 150});
  // Makes sure that a drag is really under way, with "began" and "moved" recorded, before its
  // receiver is destroyed.
  ASSERT_EQ(drag.calls.size(), 2u);
  scene.Destroy(handle);
  scene.EndOfFrame();
  // The recorder is gone; a call now would touch freed memory (the sanitizer build would stop here).
  Touch(TouchPhase::MOVED, {220, 150});
  Touch(TouchPhase::ENDED, {220, 150});
  EXPECT_FALSE(events->IsPointerOverControl({150, 150}));
}

TEST_F(EventSystemTest, AReceiverMayCloseTheEventSystemInTheMiddleOfATouch) {
  SceneObject& handle = Place("Handle", {100, 100}, {200, 200});
  handle.AddComponent<Image>();
  auto& drag = handle.AddComponent<DragRecorder>();
  // Deactivates the event system from inside its own call to the receiver, while it is still
  // working on the touch.
  drag.onBegan = [this] { events->Object().SetActive(false); };
  Touch(TouchPhase::BEGAN, {150, 150});
  Touch(TouchPhase::MOVED, {190, 150});
  // The "moved" that normally follows "began" is left out, yet the receiver still gets its
  // "ended", so it is not stuck in a drag.
  EXPECT_EQ(drag.calls, (std::vector<std::string>{"began", "ended"}));
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, ListenersMayChangeTheListenersWhileAClickRuns) {
  int clicks = 0;
  Button& button = MakeButton("Once", {100, 100}, {200, 200}, clicks);
  // Clears the list while it is being run. The listener added after this one still gets the first
  // click, and the second tap finds none left, so both counters stop at 1.
  button.AddListener([&button] { button.RemoveAllListeners(); });
  int later = 0;
  button.AddListener([&later] { ++later; });
  Tap({150, 150});
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 1);
}

TEST_F(EventSystemTest, TheEventSystemReadsTheCurrentInputEachFrame) {
  int clicks = 0;
  MakeButton("Play", {100, 100}, {200, 200}, clicks);
  Input input;
  Input::SetCurrent(&input);
  // Each phase goes through inject, BeginFrame and then the frame calls, in that order, so that
  // the event system sees the press in one frame and the release in the next.
  input.InjectTouch(Input::MOUSE_FINGER_ID, {150, 150}, TouchPhase::BEGAN);
  input.BeginFrame();
  scene.RunFrameCalls();
  input.InjectTouch(Input::MOUSE_FINGER_ID, {160, 150}, TouchPhase::ENDED);
  input.BeginFrame();
  scene.RunFrameCalls();
  // Cleared before `input` is destroyed, as the current input is held by pointer.
  Input::SetCurrent(nullptr);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheCurrentEventSystemIsTheLatestStillEnabled) {
  EXPECT_EQ(EventSystem::Current(), events);
  auto& second = scene.CreateObject("SecondEventSystem").AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), &second);
  // Disabling the latest hands the role back to the earlier one, which was never disabled; with
  // both off there is no current event system.
  second.SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), events);
  events->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

}  // namespace
}  // namespace engine::ui
