/*
 * Keeps one index chosen among a row of buttons and lays a highlight over the chosen one's place.
 * Clicks go through Select, which tells the listeners, while SelectSilently only stores the index
 * and moves the highlight.
 */
#include "engine/ui/SegmentedSelector.h"

#include <utility>

namespace engine::ui {

void SegmentedSelector::SetSegments(std::vector<Button*> segments, RectTransform* highlight) {
  segments_.clear();
  for (int index = 0; index < static_cast<int>(segments.size()); ++index) {
    segments_.emplace_back(segments[index]);
    // The index is captured by value, so each button keeps its own place in the row.
    segments[index]->AddListener([this, index] { Select(index); });
  }
  highlight_ = ComponentRef<RectTransform>(highlight);
  ShowSelection();
}

void SegmentedSelector::Select(int index) {
  if (index == selected_ || index < 0 || index >= SegmentCount()) return;
  SelectSilently(index);
  // Iterates over a copy, so a listener may add another one without invalidating the loop.
  const std::vector<std::function<void(int)>> listeners = listeners_;
  for (const auto& listener : listeners) listener(index);
}

void SegmentedSelector::SelectSilently(int index) {
  if (index < 0 || index >= SegmentCount()) return;
  selected_ = index;
  ShowSelection();
}

void SegmentedSelector::AddListener(std::function<void(int)> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void SegmentedSelector::ShowSelection() {
  RectTransform* highlight = highlight_.Get();
  // The index may lie past a shorter new row; the highlight then stays put.
  Button* segment = selected_ < SegmentCount() ? segments_[selected_].Get() : nullptr;
  if (highlight == nullptr || segment == nullptr) return;
  RectTransform& chosen = RectTransform::Of(segment->Object());
  highlight->SetAnchors(chosen.AnchorMin(), chosen.AnchorMax());
  highlight->SetPivot(chosen.Pivot());
  highlight->SetSizeDelta(chosen.SizeDelta());
  highlight->SetAnchoredPosition(chosen.AnchoredPosition());
}

}  // namespace engine::ui
