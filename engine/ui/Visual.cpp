/*
 * Supplies what visuals share: a rectangular hit test, the final colour and the step from local
 * rectangle to screen quad.
 */
#include "engine/ui/Visual.h"

#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Visual::GetRectTransform() const { return RectTransform::Of(Object()); }

bool Visual::HitTest(glm::vec2 screenPoint) const {
  return GetRectTransform().ContainsScreenPoint(screenPoint);
}

// The factors multiply: an alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5 draw at 0.2.
Color Visual::DrawColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

UiQuad Visual::ToScreen(const Rect& local, glm::vec4 uvRect, const Color& color) const {
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  const auto toScreen = [&](float x, float y) { return glm::vec2(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
  const glm::vec2 low = local.min;
  const glm::vec2 high = local.Max();
  // The corners run round the outline from the local low corner, not row by row.
  return {
      {toScreen(low.x, low.y), toScreen(high.x, low.y), toScreen(high.x, high.y), toScreen(low.x, high.y)},
      uvRect,
      color};
}

}  // namespace engine::ui
