/*
 * Derives sizes and positions from anchors, pivot and size delta, while the position itself is
 * stored only in the Transform. AnchorReference gives the point that anchored position zero stands
 * for, and the getter and setter subtract or add it. Since that point moves with the geometry, the
 * anchor, pivot and size setters go through ReshapeKeepingPositions, which saves the anchored
 * positions, applies the change and writes them back. EnsurePlaced must run before the Transform's
 * position is read, as a fresh rectangle has not been moved to its anchor yet.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

namespace {

using SavedPositions = std::vector<std::pair<RectTransform*, glm::vec2>>;

// Goes on through children without a rectangle, so rectangles further down are saved too. Reading
// AnchoredPosition also places a fresh rectangle, which is then saved at zero.
void SaveBelow(const Transform& transform, SavedPositions& saved) {
  for (Transform* child : transform.Children()) {
    if (auto* rect = child->Object().Get<RectTransform>()) saved.emplace_back(rect, rect->AnchoredPosition());
    SaveBelow(*child, saved);
  }
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.Get<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  // Only the direct parent counts: a plain object in between cuts the link to rectangles above it.
  return parent == nullptr ? nullptr : parent->Object().Get<RectTransform>();
}

glm::vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  const glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
  // Anchors 0 to 1 in a parent 400 wide with a delta of -20 give 380. Equal anchors, or no parent
  // rectangle, leave just the delta.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return glm::vec2(0.0f);
  const glm::vec2 parentSize = parent->Size();
  const glm::vec2 parentMin = -parent->Pivot() * parentSize;
  const glm::vec2 boxMin = parentMin + anchorMin_ * parentSize;
  const glm::vec2 boxMax = parentMin + anchorMax_ * parentSize;
  // For a parent 400 wide with pivot 0.5, parentMin.x is -200. Anchors 0.25 and 0.75 then span
  // -100 to 100, and a pivot of 0 picks -100.
  return boxMin + (boxMax - boxMin) * pivot_;
}

void RectTransform::EnsurePlaced() const {
  if (placed_) return;
  // From here on the Transform is trusted as it stands. The x and y it held before first use are
  // replaced; z is kept.
  placed_ = true;
  Transform& transform = GetTransform();
  const glm::vec3 local = transform.LocalPosition();
  const glm::vec2 reference = AnchorReference();
  transform.SetLocalPosition({reference.x, reference.y, local.z});
}

glm::vec2 RectTransform::AnchoredPosition() const {
  EnsurePlaced();
  return glm::vec2(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  EnsurePlaced();
  Transform& transform = GetTransform();
  const glm::vec2 local = AnchorReference() + position;
  transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

template <class Change>
void RectTransform::ReshapeKeepingPositions(Change&& change) {
  SavedPositions saved;
  saved.emplace_back(this, AnchoredPosition());
  SaveBelow(GetTransform(), saved);
  // The change moves no Transform, only the reference points, so the old positions had to be read
  // before it. A new pivot matters to the children as well, because their local positions are
  // measured from it.
  change();
  // Parents come before their children in the list, and a child's place depends only on its parent's
  // size, which is final by the time the child is restored.
  for (const auto& [rect, position] : saved) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  ReshapeKeepingPositions([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  ReshapeKeepingPositions([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Both anchors change in one pass, so the tree below is saved and restored once.
  ReshapeKeepingPositions([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  ReshapeKeepingPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  ReshapeKeepingPositions([&] { sizeDelta_ = sizeDelta; });
}

glm::vec2 RectTransform::LowerCornerOffset() const { return AnchoredPosition() - pivot_ * sizeDelta_; }

glm::vec2 RectTransform::UpperCornerOffset() const {
  return AnchoredPosition() + (glm::vec2(1.0f) - pivot_) * sizeDelta_;
}

void RectTransform::SetCornerOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  const glm::vec2 sizeDelta = offsetMax - offsetMin;
  // Offsets of 10 and -20 with pivot 0.5 give a size delta of -30 and a position of 10 - 15 = -5,
  // from which LowerCornerOffset returns 10 again.
  const glm::vec2 position = offsetMin + pivot_ * sizeDelta;
  // This keeps the old anchored position, so the new one still has to be set.
  SetSizeDelta(sizeDelta);
  SetAnchoredPosition(position);
}

Rect RectTransform::LocalRect() const {
  const glm::vec2 size = Size();
  return {-pivot_ * size, size};
}

Rect RectTransform::RectInParent() const {
  EnsurePlaced();
  const Transform& transform = GetTransform();
  const glm::vec2 scale(transform.LocalScale());
  const Rect local = LocalRect();
  // A negative scale swaps the corners; FromCorners puts them back in order.
  return Rect::FromCorners(glm::vec2(transform.LocalPosition()) + local.min * scale,
                           glm::vec2(transform.LocalPosition()) + local.Max() * scale);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  EnsurePlaced();
  const Rect local = LocalRect();
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  const glm::vec2 low = local.min;
  const glm::vec2 high = local.Max();
  const auto toWorldPoint = [&](float x, float y) {
    return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f));
  };
  return {toWorldPoint(low.x, low.y), toWorldPoint(high.x, low.y), toWorldPoint(high.x, high.y),
          toWorldPoint(low.x, high.y)};
}

Rect RectTransform::ScreenRect() const {
  const std::array<glm::vec3, 4> corners = WorldCorners();
  return Rect::BoundsOf(corners);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
  EnsurePlaced();
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  // The screen has no depth: find where the ray straight into the screen meets the rectangle's plane.
  const glm::vec3 origin(toWorld[3]);
  const glm::vec3 axisX(toWorld[0]);
  const glm::vec3 axisY(toWorld[1]);
  // Zero when the rectangle is seen edge-on or scaled to nothing on the screen. It then covers no
  // area and the division below would fail.
  const float determinant = axisX.x * axisY.y - axisX.y * axisY.x;
  if (determinant == 0.0f) return false;
  const glm::vec2 offset = screenPoint - glm::vec2(origin);
  // Solves for how far along each axis the point lies. With scale 2, origin (100, 50) and point
  // (120, 60), the offset is (20, 10), the determinant 4 and the local point (10, 5).
  const glm::vec2 local((offset.x * axisY.y - offset.y * axisY.x) / determinant,
                        (axisX.x * offset.y - axisX.y * offset.x) / determinant);
  return LocalRect().Contains(local);
}

}  // namespace engine::ui
