#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/IClickReceiver.h"
#include "engine/ui/IDragReceiver.h"
#include "engine/ui/IFocusReceiver.h"
#include "engine/ui/IPressReceiver.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class Visual;

// Turns the frame's touches into presses, clicks and drags of the user interface, and answers whether a
// point is over a control (the table asks that the moment a touch begins, to leave touches on buttons
// alone). Only the top-most visual under a finger counts: a control catches the touch whether or not it
// reacts to it, so nothing beneath a greyed-out button is pressed through it. The receivers are the
// nearest enabled components on that visual's object or above it.
//
// Each frame it reads the current Input's touches by itself; tests and tools may feed touches directly.
class EventSystem : public Component {
 public:
  // The enabled event system most recently enabled, or nullptr.
  static EventSystem* Current();

  void ProcessTouches(const std::vector<Touch>& touches);

  // Uses the current Input's touches, or those last given to ProcessTouches when there is no Input.
  bool IsPointerOverControl(int fingerId) const;
  bool IsPointerOverControl(glm::vec2 screenPoint) const;
  // The visual a touch at the point would land on, or nullptr.
  Visual* ControlAt(glm::vec2 screenPoint) const;

  // Gives the keyboard to one control; the one that had it is told first.
  void SetFocus(IFocusReceiver* receiver);
  IFocusReceiver* Focused() const { return focused_.Get(); }
  // Drops the focus if this receiver has it.
  void ReleaseFocus(IFocusReceiver& receiver);

  // How far a finger must move from where it came down before a drag begins, in pixels. Without a
  // setting it is a twentieth of an inch at the screen's density.
  float DragThreshold() const;
  void SetDragThreshold(std::optional<float> pixels) { dragThreshold_ = pixels; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  static constexpr float DRAG_THRESHOLD_INCHES = 0.05f;

  struct Pointer {
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    ComponentRef<IClickReceiver> click;
    ComponentRef<IPressReceiver> press;
    ComponentRef<IDragReceiver> drag;
    bool dragging = false;
  };

  void Press(const Touch& touch);
  void Move(const Touch& touch);
  void Release(const Touch& touch, bool cancelled);
  void Cancel(int fingerId);
  void CancelAll();
  void EndPress(Pointer& pointer);
  void BeginDrag(int fingerId, Pointer& pointer, const PointerEvent& event);
  bool StillOver(const Pointer& pointer, glm::vec2 screenPoint) const;
  void DropFocusUnlessWithin(const SceneObject* pressed);
  SceneObject* ObjectAt(glm::vec2 screenPoint) const;
  static PointerEvent EventFor(int fingerId, const Pointer& pointer, glm::vec2 position);

  std::map<int, Pointer> pointers_;
  std::vector<Touch> lastTouches_;
  ComponentRef<IFocusReceiver> focused_;
  std::optional<float> dragThreshold_;
};

}  // namespace engine::ui
