/*
 * Recomputes its object's height from the content and the parent whenever it is enabled and on
 * each frame.
 */
#include "engine/ui/HeightFollowsContent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

void HeightFollowsContent::Refresh() {
  const RectTransform* content = content_.Get();
  const Transform* parent = GetTransform().Parent();
  if (content == nullptr || parent == nullptr) return;
  const float room = RectTransform::Of(parent->Object()).Size().y - 2.0f * margin_;
  // With room 2000 and around_ 80, content of 300 gives 380 and content of 2500 gives 2000;
  // negative room gives 0.
  const float height = std::max(0.0f, std::min(room, content->Size().y + around_));
  RectTransform& rect = RectTransform::Of(Object());
  if (rect.SizeDelta().y != height) rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace engine::ui
