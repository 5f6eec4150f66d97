/*
 * Switches an object between its built place and one against a side of the parent, as the parent's
 * aspect crosses a limit. Refresh runs every frame but writes only when the answer changes.
 */
#include "engine/ui/WideSidePlacement.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShrinkToFit.h"

namespace engine::ui {

void WideSidePlacement::Refresh() {
  const Transform* parent = GetTransform().Parent();
  if (parent == nullptr) return;
  RectTransform& rect = RectTransform::Of(Object());
  ShrinkToFit* fit = Get<ShrinkToFit>();
  if (fit == nullptr)
    throw std::logic_error("\"" + Object().Name() + "\" is placed aside with no ShrinkToFit");
  // The built place is taken once, before the first change, or the wide place would be remembered
  // as the tall one.
  if (!tall_) {
    tall_ =
        Place{rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
    tallSize_ = rect.Size();
    tallHeightShare_ = fit->HeightShare();
  }
  const glm::vec2 parentSize = RectTransform::Of(parent->Object()).Size();
  wideNow_ = parentSize.y > 0.0f && parentSize.x / parentSize.y > wide_.minAspect;
  // `applied_` starts empty and equals neither answer, so the first refresh always applies a
  // place.
  if (applied_ == wideNow_) return;
  applied_ = wideNow_;
  if (wideNow_) {
    const float edge = wide_.side == Side::LEFT ? 0.0f : 1.0f;
    const float inward = wide_.side == Side::LEFT ? wide_.margin : -wide_.margin;
    // Both anchors meet at one point, so the size delta is the full size; hence `tallSize_` and
    // not the stored delta. On the right with a margin of 20, the object's right edge sits 20
    // units inside the parent's.
    Apply({{edge, 0.5f}, {edge, 0.5f}, {edge, 0.5f}, {inward, 0.0f}, tallSize_});
    fit->SetShares(wide_.heightShare, wide_.widthShare);
  } else {
    Apply(*tall_);
    fit->SetShares(tallHeightShare_, std::nullopt);
  }
  fit->Refresh();
}

void WideSidePlacement::Apply(const Place& place) {
  RectTransform& rect = RectTransform::Of(Object());
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.sizeDelta);
  rect.SetAnchoredPosition(place.position);
}

}  // namespace engine::ui
