#include "engine/ui/ShrinkToFit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ShrinkToFit::Refresh() {
  const Transform* parent = GetTransform().Parent();
  RectTransform& rect = RectTransform::Of(Object());
  const float height = rect.Size().y;
  if (parent == nullptr || height <= 0.0f) return;
  const float scale = std::min(1.0f, RectTransform::Of(parent->Object()).Size().y * heightShare_ / height);
  if (GetTransform().LocalScale().x != scale) GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace engine::ui
