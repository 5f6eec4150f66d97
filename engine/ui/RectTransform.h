#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// The rectangle of a user-interface object inside its parent's rectangle. The object's Transform stays the
// one truth for where the object is (its local position is the pivot, in the parent's reference pixels),
// so moving the Transform moves the rectangle and tweens of either agree. Sizes, anchors and pivot live
// here; changing them, or the parent's size, keeps the anchored position of every rectangle below.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left to 1,1 top-right); the pivot is a
// fraction of this rectangle. The anchored position is the pivot's offset from the anchor point, and the
// size is the anchor box's size plus the size delta. A fresh rectangle sits at anchored position zero.
class RectTransform : public Component {
 public:
  static constexpr glm::vec2 DEFAULT_SIZE{100.0f, 100.0f};

  // The rectangle of the object, added when it has none.
  static RectTransform& Of(SceneObject& object);

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 sizeDelta);

  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  // Margins from the anchor box: the bottom-left corner's offset from the lower anchors and the top-right
  // corner's offset from the upper ones. Stretched layouts read best this way.
  glm::vec2 LowerCornerOffset() const;
  glm::vec2 UpperCornerOffset() const;
  void SetCornerOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

  // In the parent's units: reference pixels under a canvas.
  glm::vec2 Size() const;
  // Around the pivot, in this object's own units.
  Rect LocalRect() const;
  // Where the rectangle lies in its parent's units, taking its scale into account (not its rotation).
  Rect RectInParent() const;
  // Bottom-left, bottom-right, top-right, top-left, in world units: screen pixels under a canvas.
  std::array<glm::vec3, 4> WorldCorners() const;
  // The screen-aligned bounds of the world corners.
  Rect ScreenRect() const;
  // Exact for turned and scaled rectangles too: the point is taken into the rectangle's own plane.
  bool ContainsScreenPoint(glm::vec2 screenPoint) const;

 private:
  RectTransform* ParentRect() const;
  // Where a zero anchored position puts the pivot, in the parent's local units.
  glm::vec2 AnchorReference() const;
  void EnsurePlaced() const;
  // Runs a change of this rectangle's geometry and puts every rectangle at or below it back at the
  // anchored position it had before.
  template <class Change>
  void ReshapeKeepingPositions(Change&& change);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_ = DEFAULT_SIZE;
  // Set on first use: the Transform is moved to anchored position zero once the object is known.
  mutable bool placed_ = false;
};

}  // namespace engine::ui
