/*
 * Stacks rows by writing their anchors, pivot, size and position. ContentHeight and Arrange go
 * through the same active children, so the fitted height matches the rows placed.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

template <class Visit>
void ForEachActiveChild(SceneObject& object, Visit&& visit) {
  for (Transform* child : object.GetTransform().Children()) {
    if (child->Object().ActiveSelf()) visit(RectTransform::Of(child->Object()));
  }
}

}  // namespace

float VerticalLayoutGroup::ContentHeight() const {
  float height = padding_.top + padding_.bottom;
  int count = 0;
  ForEachActiveChild(Object(), [&](RectTransform& child) {
    height += child.SizeDelta().y;
    ++count;
  });
  // Three rows of 40 with a spacing of 10 and 5 of padding above and below take 10 + 120 + 20 =
  // 150.
  if (count > 1) height += spacing_ * static_cast<float>(count - 1);
  return height;
}

void VerticalLayoutGroup::Arrange() {
  RectTransform& group = RectTransform::Of(Object());
  if (fitHeight_) group.SetSizeDelta({group.SizeDelta().x, ContentHeight()});
  float cursor = padding_.top;
  ForEachActiveChild(Object(), [&](RectTransform& child) {
    const float height = child.SizeDelta().y;
    child.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    child.SetPivot({0.5f, 1.0f});
    // Anchors span the group's width, so the delta is what to take off: paddings of 10 and 30 give
    // -40, and the shift below of -10 centres the row between them.
    child.SetSizeDelta({-(padding_.left + padding_.right), height});
    child.SetAnchoredPosition({(padding_.left - padding_.right) * 0.5f, -cursor});
    cursor += height + spacing_;
  });
}

}  // namespace engine::ui
