/*
 * Visits a canvas's visuals by recursion, passing alpha, touch blocking and clip down by value, so
 * what one branch changes never reaches its siblings.
 */
#include "engine/ui/CanvasWalker.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

namespace {

// Passes over disabled components of the type, so an enabled one after them still counts.
template <class T>
const T* EnabledOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    const auto* typed = dynamic_cast<const T*>(component.get());
    if (typed != nullptr && typed->Enabled()) return typed;
  }
  return nullptr;
}

void WalkObject(SceneObject& object, float alpha, bool blocks, std::optional<Rect> clip,
                const std::function<void(const VisualVisit&)>& visit) {
  if (!object.ActiveInHierarchy()) return;
  // Taken in before the visit, so a group also affects the visual on its own object. Alpha 0.5
  // under 0.5 gives 0.25.
  if (const auto* group = EnabledOn<CanvasGroup>(object)) {
    alpha *= group->Alpha();
    blocks = blocks && group->BlocksRaycasts();
  }
  if (auto* visual = object.Get<Visual>(); visual != nullptr && visual->Enabled()) {
    visit({*visual, alpha, blocks, clip});
  }
  // Comes after the visit: a clip limits the objects below, not the visual beside it.
  if (EnabledOn<RectClip>(object) != nullptr) {
    const Rect own = RectTransform::Of(object).ScreenRect();
    clip = clip ? clip->Intersection(own) : own;
  }
  for (Transform* child : object.GetTransform().Children())
    WalkObject(child->Object(), alpha, blocks, clip, visit);
}

}  // namespace

void CanvasWalker::Walk(const Canvas& canvas, const std::function<void(const VisualVisit&)>& visit) {
  WalkObject(canvas.Object(), 1.0f, true, std::nullopt, visit);
}

}  // namespace engine::ui
