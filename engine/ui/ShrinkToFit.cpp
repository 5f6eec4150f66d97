/*
 * Recomputes a uniform scale from the parent's size on enabling and every frame.
 */
#include "engine/ui/ShrinkToFit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ShrinkToFit::Refresh() {
  const Transform* parent = GetTransform().Parent();
  RectTransform& rect = RectTransform::Of(Object());
  const glm::vec2 size = rect.Size();
  if (parent == nullptr || size.y <= 0.0f) return;
  const glm::vec2 parentSize = RectTransform::Of(parent->Object()).Size();
  // With a parent height of 1000, a share of 0.5 and an own height of 800, the scale is 500 / 800
  // = 0.625.
  float scale = std::min(1.0f, parentSize.y * heightShare_ / size.y);
  if (widthShare_ && size.x > 0.0f) scale = std::min(scale, parentSize.x * *widthShare_ / size.x);
  if (GetTransform().LocalScale().x != scale) GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace engine::ui
