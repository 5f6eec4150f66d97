/*
 * Clips a quad as a convex polygon and writes what is left as a triangle fan. Each clip edge is
 * applied in turn to the result of the one before, with texture coordinates interpolated at every
 * cut. Without a clip the quad goes through whole as two triangles.
 */
#include "engine/ui/QuadClipper.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {

struct Corner {
  glm::vec2 position;
  glm::vec2 uv;
};

// Keeps the part of a convex polygon where `inside` is not negative: one edge of the clip rectangle.
template <class Inside>
std::vector<Corner> KeepInside(const std::vector<Corner>& polygon, Inside inside) {
  std::vector<Corner> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromSide = inside(from.position);
    const float toSide = inside(to.position);
    if (fromSide >= 0.0f) kept.push_back(from);
    if ((fromSide >= 0.0f) != (toSide >= 0.0f)) {
      // The sides have different signs here, so the divisor is never zero. With fromSide 3 and
      // toSide -1, t = 0.75: the cut lies three quarters of the way along the edge.
      const float t = fromSide / (fromSide - toSide);
      kept.push_back({from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t});
    }
  }
  return kept;
}

std::vector<Corner> ClipTo(std::vector<Corner> polygon, const Rect& clip) {
  const glm::vec2 low = clip.min;
  const glm::vec2 high = clip.Max();
  polygon = KeepInside(polygon, [&](glm::vec2 p) { return p.x - low.x; });
  polygon = KeepInside(polygon, [&](glm::vec2 p) { return high.x - p.x; });
  polygon = KeepInside(polygon, [&](glm::vec2 p) { return p.y - low.y; });
  polygon = KeepInside(polygon, [&](glm::vec2 p) { return high.y - p.y; });
  return polygon;
}

}  // namespace

void QuadClipper::Append(const UiQuad& quad, const std::optional<Rect>& clip, DrawCommand& command) {
  const glm::vec4& uv = quad.uvRect;
  // uvRect holds left, top, right, bottom, so the first two corners take uv.w, the bottom row.
  std::vector<Corner> polygon = {{quad.corners[0], {uv.x, uv.w}},
                                 {quad.corners[1], {uv.z, uv.w}},
                                 {quad.corners[2], {uv.z, uv.y}},
                                 {quad.corners[3], {uv.x, uv.y}}};
  if (clip) polygon = ClipTo(std::move(polygon), *clip);
  // A quad wholly outside the clip ends with no corners and adds nothing.
  if (polygon.size() < 3) return;

  const glm::vec4 color(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
  // Indices must start after the vertices already in the command, since several quads can share
  // it.
  const auto first = static_cast<std::uint32_t>(command.vertices.size());
  for (const Corner& corner : polygon) {
    // Screen space has no depth; a flat z keeps every vertex inside the projection's depth range.
    command.vertices.push_back({glm::vec3(corner.position, 0.0f), corner.uv, color});
  }
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, which fill the shape because clipping
  // keeps it convex.
  for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
    command.indices.insert(command.indices.end(), {first, first + i, first + i + 1});
  }
}

}  // namespace engine::ui
