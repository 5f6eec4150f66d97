/*
 * Fits a canvas's rectangle and transform to the screen, and finds canvases from an object or a
 * scene. Each refresh settles on one size, the pinned one before the device's, and passes it to
 * Apply, which acts only when the size differs from the last one applied.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Canvas::ScaleFor(glm::ivec2 screenSize) {
  const int shorter = std::max(1, std::min(screenSize.x, screenSize.y));
  // A 1440 x 2960 screen gives 1440 / 1080 = 1.333, and so does 2960 x 1440.
  return static_cast<float>(shorter) / REFERENCE_RESOLUTION.x;
}

Canvas* Canvas::Of(const SceneObject& object) {
  const Transform* root = &object.GetTransform();
  while (root->Parent() != nullptr) root = root->Parent();
  return root->Object().Get<Canvas>();
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Transform* root : scene.Roots()) {
    auto* canvas = root->Object().Get<Canvas>();
    if (canvas != nullptr && canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
  }
  // The sort must be stable, or roots with equal orders could swap places.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return canvases;
}

void Canvas::SetScreenSize(glm::ivec2 size) {
  pinned_ = size;
  Refresh();
}

void Canvas::FollowDeviceSize() {
  pinned_.reset();
  Refresh();
}

void Canvas::Refresh() {
  if (pinned_) {
    Apply(*pinned_);
  } else if (RenderDevice::HasCurrent()) {
    Apply(RenderDevice::Current().DrawableSize());
  } else if (applied_ == glm::ivec2(0)) {
    // applied_ is zero only before the first Apply, so losing the device later keeps the last
    // size.
    Apply(glm::ivec2(REFERENCE_RESOLUTION));
  }
}

void Canvas::Refresh(glm::ivec2 drawableSize) { Apply(pinned_ ? *pinned_ : drawableSize); }

void Canvas::Apply(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  if (size == applied_) return;
  applied_ = size;
  RectTransform& rect = RectTransform::Of(Object());
  const float scale = ScaleFor(size);
  const glm::vec2 pixels(size);
  Transform& transform = GetTransform();
  // The canvas rectangle fills the screen whatever its anchors say: it has no parent to anchor to.
  rect.SetPivot(glm::vec2(0.5f));
  // Dividing by the scale cancels it: 540 x 1110 pixels at scale 0.5 make a 1080 x 2220 rectangle.
  rect.SetSizeDelta(pixels / scale);
  transform.SetLocalScale({scale, scale, 1.0f});
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // With a centred pivot, half the screen size puts the bottom-left corner at the origin.
  transform.SetLocalPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
}

}  // namespace engine::ui
