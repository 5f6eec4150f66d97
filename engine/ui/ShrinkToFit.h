#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine::ui {

// Scales its object down, evenly and around its pivot, so that its rectangle takes at most a share of its
// parent's height: a group laid out for a tall screen keeps its proportions on a wide one. Never scales
// up. Needs a RectTransform parent.
class ShrinkToFit : public Component {
 public:
  explicit ShrinkToFit(float heightShare) : heightShare_(heightShare) {}

  float HeightShare() const { return heightShare_; }
  // At most `heightShare` of the parent's height and, when given, `widthShare` of its width (the default
  // leaves the width free).
  void SetShares(float heightShare, std::optional<float> widthShare) {
    heightShare_ = heightShare;
    widthShare_ = widthShare;
  }
  // Takes up the parent's present height at once.
  void Refresh();

 protected:
  void OnEnabled() override { Refresh(); }
  void OnFrame() override { Refresh(); }

 private:
  float heightShare_;
  std::optional<float> widthShare_;
};

}  // namespace engine::ui
