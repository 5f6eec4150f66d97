/*
 * Registers two setters with the property binder, so that animated values reach UI components
 * through the scene object that carries them.
 */
#include "engine/platform/UiAnimationBindings.h"

#include <glm/vec2.hpp>

#include "engine/anim/PropertyBinder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Visual.h"

namespace engine {

void RegisterUiAnimationBindings() {
  PropertyBinder::Register<glm::vec2>(PropertyBinder::ANCHORED_POSITION,
                                      [](SceneObject& object, glm::vec2 position) {
                                        ui::RectTransform::Of(object).SetAnchoredPosition(position);
                                      });
  // The group is looked up first, so an object with both components has only its group's alpha
  // changed. With neither, the value is dropped silently.
  PropertyBinder::Register<float>(PropertyBinder::ALPHA, [](SceneObject& object, float alpha) {
    if (auto* group = object.Get<ui::CanvasGroup>()) {
      group->SetAlpha(alpha);
    } else if (auto* visual = object.Get<ui::Visual>()) {
      visual->SetAlpha(alpha);
    }
  });
}

}  // namespace engine
