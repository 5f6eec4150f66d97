#pragma once

#include <span>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::ui {

// An axis-aligned rectangle: a corner and a size. Under a canvas, screen rectangles are in pixels from the
// bottom-left corner of the window and local ones in reference pixels.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool IsEmpty() const { return size.x <= 0.0f || size.y <= 0.0f; }
  // Edges count as inside, so that neighbouring controls leave no gap between them.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  // The common part; an empty rectangle when they do not overlap.
  Rect Intersection(const Rect& other) const {
    const glm::vec2 low = glm::max(min, other.min);
    const glm::vec2 high = glm::min(Max(), other.Max());
    return {low, glm::max(high - low, glm::vec2(0.0f))};
  }
  bool operator==(const Rect&) const = default;

  static Rect FromCorners(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }
  // The smallest rectangle holding every point, seen in the x-y plane.
  static Rect BoundsOf(std::span<const glm::vec3> points) {
    glm::vec2 low(points.front());
    glm::vec2 high(points.front());
    for (const glm::vec3& point : points) {
      low = glm::min(low, glm::vec2(point));
      high = glm::max(high, glm::vec2(point));
    }
    return {low, high - low};
  }
};

}  // namespace engine::ui
