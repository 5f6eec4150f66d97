/*
 * Moves an interface element with the pointer and, on release, casts a ray from the main camera to
 * find what lies beneath. Moving and ending each ask IsDraggable afresh, so an element that stops
 * being draggable midway neither follows nor drops.
 */
#include "game/input/Draggable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game {

void Draggable::OnDragBegan(const engine::ui::PointerEvent&) {}

void Draggable::OnDragMoved(const engine::ui::PointerEvent& event) {
  if (!IsDraggable()) return;
  GetTransform().SetPosition({event.position, 0.0f});
}

void Draggable::OnDragEnded(const engine::ui::PointerEvent& event) {
  if (!IsDraggable()) return;
  OnDrop(DropTargetAt(event));
}

void Draggable::OnDrop(engine::Transform*) {}

engine::Transform* Draggable::DropTargetAt(const engine::ui::PointerEvent& event) const {
  const engine::Camera* camera = engine::Camera::Main();
  // OnDrop still runs without a camera, with null as its target.
  if (camera == nullptr) return nullptr;
  const std::optional<engine::RaycastHit> hit =
      engine::PhysicsWorld::Current().Raycast(camera->ScreenPointToRay(event.position), LayerMask);
  return hit ? &hit->object->GetTransform() : nullptr;
}

}  // namespace game
