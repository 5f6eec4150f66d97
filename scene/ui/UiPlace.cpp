/*
 * Copies a place's anchors, pivot, size and offset onto a rectangle transform, replacing all four.
 */
#include "scene/ui/UiPlace.h"

#include "engine/ui/RectTransform.h"

namespace scene {

void UiPlace::ApplyTo(engine::ui::RectTransform& rect) const {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace scene
