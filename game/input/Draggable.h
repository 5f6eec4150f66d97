#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/IDragReceiver.h"

namespace engine {
class Transform;
}

namespace game {

// A user-interface element the finger can carry and let go over something on the table. Derived elements
// decide whether they may be dragged at the moment and what a drop does.
class Draggable : public engine::Component, public engine::ui::IDragReceiver {
 public:
  // Set in the scene: the physics layers a drop is tested against.
  std::uint32_t LayerMask = 0;

  void OnDragBegan(const engine::ui::PointerEvent& event) override;
  void OnDragMoved(const engine::ui::PointerEvent& event) override;
  void OnDragEnded(const engine::ui::PointerEvent& event) override;

 protected:
  virtual bool IsDraggable() const { return true; }
  // hit is the transform of the collider under the pointer, or null.
  virtual void OnDrop(engine::Transform* hit);

 private:
  engine::Transform* DropTargetAt(const engine::ui::PointerEvent& event) const;
};

}  // namespace game
