/*
 * Follows each finger from press to release and tells the receivers found under it. ProcessTouches
 * sends every touch by its phase to Press, Move or Release: a press picks the receivers, a move
 * may start a drag or end the press, and a release decides whether there was a click. Callbacks
 * may change pointers_ or destroy receivers, so state is settled before they run and receivers are
 * held as ComponentRefs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

namespace {

// Enabled event systems, the most recently enabled last.
std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> enabled;
  return enabled;
}

// The nearest active, enabled receiver of the kind on the object or above it.
template <class Receiver>
Receiver* FindReceiver(SceneObject* object) {
  for (Transform* at = object != nullptr ? &object->GetTransform() : nullptr; at != nullptr;
       at = at->Parent()) {
    for (const auto& component : at->Object().Components()) {
      auto* receiver = dynamic_cast<Receiver*>(component.get());
      if (receiver != nullptr && component->IsActiveAndEnabled()) return receiver;
    }
  }
  return nullptr;
}

}  // namespace

// When the newest system is disabled, the one enabled before it takes over.
EventSystem* EventSystem::Current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().back(); }

void EventSystem::OnEnabled() { EnabledSystems().push_back(this); }

void EventSystem::OnDisabled() {
  // Touches and focus are given up here so that no receiver is left held, dragging or focused by a
  // disabled system.
  CancelAll();
  SetFocus(nullptr);
  std::vector<EventSystem*>& enabled = EnabledSystems();
  enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

void EventSystem::OnFrame() {
  if (Input::HasCurrent()) ProcessTouches(Input::Current().Touches());
}

float EventSystem::DragThreshold() const {
  if (dragThreshold_) return *dragThreshold_;
  const float dpi = Input::HasCurrent() ? Input::Current().Dpi() : ScreenMetrics::FALLBACK_DPI;
  // At 320 dpi this is 0.05 * 320 = 16 pixels.
  return DRAG_THRESHOLD_INCHES * dpi;
}

Visual* EventSystem::ControlAt(glm::vec2 screenPoint) const {
  return UiRaycaster::TopMostAt(Object().GetScene(), screenPoint);
}

SceneObject* EventSystem::ObjectAt(glm::vec2 screenPoint) const {
  Visual* visual = ControlAt(screenPoint);
  return visual != nullptr ? &visual->Object() : nullptr;
}

bool EventSystem::IsPointerOverControl(glm::vec2 screenPoint) const {
  return ControlAt(screenPoint) != nullptr;
}

bool EventSystem::IsPointerOverControl(int fingerId) const {
  // lastTouches_ changes only in ProcessTouches, so the Input's own list is preferred: it may
  // already hold a touch not yet processed.
  const std::vector<Touch>& touches = Input::HasCurrent() ? Input::Current().Touches() : lastTouches_;
  const auto touch = std::find_if(touches.begin(), touches.end(),
                                  [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return touch != touches.end() && IsPointerOverControl(touch->position);
}

void EventSystem::SetFocus(IFocusReceiver* receiver) {
  IFocusReceiver* previous = focused_.Get();
  if (previous == receiver) return;
  // Stored before the callbacks, so a previous receiver that calls ReleaseFocus from OnFocusLost
  // no longer matches and cannot take the focus from the new one.
  focused_ = ComponentRef<IFocusReceiver>(receiver);
  if (previous != nullptr) previous->OnFocusLost();
  // OnFocusLost may have moved the focus on or destroyed the new receiver, so it is told only if
  // it still has the focus.
  if (receiver != nullptr && focused_.Get() == receiver) receiver->OnFocusGained();
}

void EventSystem::ReleaseFocus(IFocusReceiver& receiver) {
  if (focused_.Get() == &receiver) SetFocus(nullptr);
}

void EventSystem::ProcessTouches(const std::vector<Touch>& touches) {
  lastTouches_ = touches;
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::BEGAN:
        Press(touch);
        break;
      case TouchPhase::MOVED:
      case TouchPhase::STATIONARY:
        Move(touch);
        break;
      case TouchPhase::ENDED:
        Release(touch, false);
        break;
      case TouchPhase::CANCELED:
        Release(touch, true);
        break;
    }
  }
  // A finger that vanished without an end (the system took the touch away) must not stay pressed.
  std::vector<int> vanished;
  for (const auto& [fingerId, pointer] : pointers_) {
    const bool present = std::any_of(touches.begin(), touches.end(), [fingerId = fingerId](const Touch& t) {
      return t.fingerId == fingerId;
    });
    if (!present) vanished.push_back(fingerId);
  }
  // Cancelled after the search, because Cancel erases from pointers_, which the loop above is
  // iterating.
  for (int fingerId : vanished) Cancel(fingerId);
}

PointerEvent EventSystem::EventFor(int fingerId, const Pointer& pointer, glm::vec2 position) {
  return {fingerId, position, pointer.pressPosition, position - pointer.lastPosition};
}

void EventSystem::Press(const Touch& touch) {
  // A second press of a finger that never ended means its end was lost: close the old press first.
  if (pointers_.count(touch.fingerId) != 0) Release(touch, true);
  SceneObject* pressed = ObjectAt(touch.position);
  DropFocusUnlessWithin(pressed);
  // No pointer is stored, so the rest of this touch is ignored even if the finger slides onto a
  // control.
  if (pressed == nullptr) return;

  Pointer pointer;
  pointer.pressPosition = touch.position;
  pointer.lastPosition = touch.position;
  // Each kind is looked up separately, so one finger may press a button and then drag a receiver
  // further up the tree.
  pointer.click = ComponentRef<IClickReceiver>(FindReceiver<IClickReceiver>(pressed));
  pointer.press = ComponentRef<IPressReceiver>(FindReceiver<IPressReceiver>(pressed));
  pointer.drag = ComponentRef<IDragReceiver>(FindReceiver<IDragReceiver>(pressed));
  Pointer& tracked = pointers_[touch.fingerId] = pointer;
  // Must stay last: the receiver may end this touch and so erase the tracked pointer.
  if (IPressReceiver* receiver = tracked.press.GetIfActive()) receiver->OnPressChanged(true);
}

void EventSystem::Move(const Touch& touch) {
  const auto found = pointers_.find(touch.fingerId);
  if (found == pointers_.end()) return;
  Pointer& pointer = found->second;
  // Built before lastPosition is overwritten, or the delta would be zero. A step from (100, 50) to
  // (104, 50) gives (4, 0).
  const PointerEvent event = EventFor(touch.fingerId, pointer, touch.position);
  pointer.lastPosition = touch.position;
  // A running drag stays with its receiver wherever the finger goes; what lies beneath is not
  // looked at.
  if (pointer.dragging) {
    if (IDragReceiver* receiver = pointer.drag.GetIfActive()) receiver->OnDragMoved(event);
    return;
  }
  // Tested before the check for leaving, so a quick move off the control starts a drag instead of
  // only ending the press.
  if (pointer.drag.GetIfActive() != nullptr &&
      glm::distance(touch.position, pointer.pressPosition) >= DragThreshold()) {
    BeginDrag(touch.fingerId, pointer, event);
    return;
  }
  if ((pointer.click.Get() != nullptr || pointer.press.Get() != nullptr) &&
      !StillOver(pointer, touch.position)) {
    // Sliding back does not restore the press, since its receivers are reset. The drag receiver is
    // kept, so a drag may still begin.
    EndPress(pointer);
  }
}

void EventSystem::Release(const Touch& touch, bool cancelled) {
  const auto found = pointers_.find(touch.fingerId);
  if (found == pointers_.end()) return;
  // Forgotten before anyone is told, so that a receiver reacting to the release finds no half-ended press.
  Pointer pointer = found->second;
  pointers_.erase(found);
  const PointerEvent event = EventFor(touch.fingerId, pointer, touch.position);
  if (pointer.dragging) {
    if (IDragReceiver* receiver = pointer.drag.GetIfActive()) receiver->OnDragEnded(event);
    return;
  }
  // Decided before EndPress, which resets the click receiver and whose callback may change what
  // lies under the finger.
  const bool clicked = !cancelled && pointer.click.Get() != nullptr && StillOver(pointer, touch.position);
  const ComponentRef<IClickReceiver> click = pointer.click;
  EndPress(pointer);
  if (!clicked) return;
  // Asked again here, because the press callback may have disabled or destroyed the click
  // receiver.
  if (IClickReceiver* receiver = click.GetIfActive()) receiver->OnClicked(event);
}

void EventSystem::Cancel(int fingerId) {
  const auto found = pointers_.find(fingerId);
  if (found == pointers_.end()) return;
  // Uses the last known position, so the event's delta is zero.
  Release({fingerId, found->second.lastPosition, glm::vec2(0.0f), TouchPhase::CANCELED}, true);
}

void EventSystem::CancelAll() {
  // The ids are copied because Cancel erases from the map. A finger that a callback has already
  // ended is skipped there.
  std::vector<int> fingers;
  for (const auto& [fingerId, pointer] : pointers_) fingers.push_back(fingerId);
  for (int fingerId : fingers) Cancel(fingerId);
}

// The pointer is settled before anyone is told: a receiver may end every touch (by closing the event
// system's object), and the pointer must not be touched after that.
void EventSystem::EndPress(Pointer& pointer) {
  const ComponentRef<IPressReceiver> press = pointer.press;
  pointer.press.Reset();
  pointer.click.Reset();
  if (IPressReceiver* receiver = press.GetIfActive()) receiver->OnPressChanged(false);
}

void EventSystem::BeginDrag(int fingerId, Pointer& pointer, const PointerEvent& event) {
  // Copied because the callback run by EndPress may erase the pointer, leaving the reference
  // dangling.
  const ComponentRef<IDragReceiver> drag = pointer.drag;
  pointer.dragging = true;
  EndPress(pointer);
  if (IDragReceiver* receiver = drag.GetIfActive()) receiver->OnDragBegan(event);
  // The first step belongs to a drag that is still going on.
  if (pointers_.count(fingerId) == 0) return;
  // Carries only the last step, not the whole way from the press: with a threshold of 16, moves
  // from x = 100 to 110 to 118 begin the drag with a delta of 8.
  if (IDragReceiver* receiver = drag.GetIfActive()) receiver->OnDragMoved(event);
}

// Compares receivers, not visuals, so sliding from a button's picture onto its label keeps the
// press. Each receiver still alive must be found again as the nearest of its kind; with none left
// the answer is false.
bool EventSystem::StillOver(const Pointer& pointer, glm::vec2 screenPoint) const {
  SceneObject* under = ObjectAt(screenPoint);
  if (pointer.click.Get() != nullptr && FindReceiver<IClickReceiver>(under) != pointer.click.Get())
    return false;
  if (pointer.press.Get() != nullptr && FindReceiver<IPressReceiver>(under) != pointer.press.Get())
    return false;
  return pointer.click.Get() != nullptr || pointer.press.Get() != nullptr;
}

// A press on the focused object or below it keeps the focus; a press elsewhere, or on no visual,
// drops it.
void EventSystem::DropFocusUnlessWithin(const SceneObject* pressed) {
  SceneObject* focusedObject = focused_.Owner();
  if (focusedObject == nullptr) return;
  if (pressed != nullptr) {
    const Transform& at = pressed->GetTransform();
    if (&at == &focusedObject->GetTransform() || at.IsChildOf(focusedObject->GetTransform())) return;
  }
  SetFocus(nullptr);
}

}  // namespace engine::ui
