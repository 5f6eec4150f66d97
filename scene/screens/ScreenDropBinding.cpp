/*
 * Registers the setter that turns an animated drop share into a screen's vertical position.
 */
#include "scene/screens/ScreenDropBinding.h"

#include <glm/vec2.hpp>

#include "engine/anim/PropertyBinder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace scene {

void ScreenDropBinding::Register() {
  engine::PropertyBinder::Register<float>(PROPERTY, [](engine::SceneObject& screen, float drop) {
    const engine::Transform* parent = screen.GetTransform().Parent();
    // Without a parent the height is 0, so the screen sits at y 0 whatever the drop.
    const float height = parent != nullptr ? engine::ui::RectTransform::Of(parent->Object()).Size().y : 0.0f;
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(screen);
    // Only y changes: a drop of 0.5 under a parent 1920 high gives -960.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -drop * height});
  });
}

}  // namespace scene
