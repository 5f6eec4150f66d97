/*
 * Scrolls a content rectangle vertically inside its viewport. Wheel, drag and the position setters
 * all go through SetScrollOffset, which clamps the request and shifts the content. The offset is
 * not stored but read back from the content's rectangle.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectClip.h"

namespace engine::ui {

void ScrollView::OnCreated() {
  if (Get<RectClip>() == nullptr) Object().AddComponent<RectClip>();
}

void ScrollView::OnFrame() {
  // A notch away from the player shows what lies above.
  const float steps = wheel_ != nullptr ? wheel_->TakeSteps() : 0.0f;
  // Called even without wheel steps, because the clamp inside pulls the content back after its
  // size changed.
  SetScrollOffset(ScrollOffset() - steps * WHEEL_STEP);
}

void ScrollView::SetContent(RectTransform* content) {
  content_ = ComponentRef<RectTransform>(content);
  SetScrollOffset(0.0f);
}

float ScrollView::ScrollRange() const {
  const RectTransform* content = content_.Get();
  if (content == nullptr) return 0.0f;
  return std::max(0.0f, content->RectInParent().size.y - RectTransform::Of(Object()).Size().y);
}

float ScrollView::ScrollOffset() const {
  const RectTransform* content = content_.Get();
  if (content == nullptr) return 0.0f;
  return content->RectInParent().Max().y - RectTransform::Of(Object()).LocalRect().Max().y;
}

void ScrollView::SetScrollOffset(float offset) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  // With a range of 300 and an offset of 250, a request for 400 is clamped to 300 and lifts the
  // content by 50.
  const float shift = std::clamp(offset, 0.0f, ScrollRange()) - ScrollOffset();
  if (shift != 0.0f) content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(0.0f, shift));
}

float ScrollView::VerticalPosition() const {
  const float range = ScrollRange();
  // Content that fits has a range of 0, which cannot be divided by and counts as showing the top.
  return range > 0.0f ? 1.0f - ScrollOffset() / range : 1.0f;
}

void ScrollView::SetVerticalPosition(float position) { SetScrollOffset((1.0f - position) * ScrollRange()); }

void ScrollView::OnDragBegan(const PointerEvent& /*event*/) {}

void ScrollView::OnDragMoved(const PointerEvent& event) {
  const float pixelsPerUnit = GetTransform().LossyScale().y;
  // A viewport scaled flat would make the division below one by zero.
  if (pixelsPerUnit == 0.0f) return;
  SetScrollOffset(ScrollOffset() + event.delta.y / pixelsPerUnit);
}

void ScrollView::OnDragEnded(const PointerEvent& /*event*/) {}

}  // namespace engine::ui
