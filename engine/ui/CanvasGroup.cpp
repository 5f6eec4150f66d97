/*
 * Answers whether controls on an object may react by climbing from it to the root, stopping at the
 * first enabled group that is not interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
    for (const auto& component : at->Object().Components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group != nullptr && group->Enabled() && !group->interactable_) return false;
    }
  }
  return true;
}

}  // namespace engine::ui
