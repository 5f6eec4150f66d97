#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {
class RectTransform;
}

namespace scene {

// Where a part sits in its parent: anchors, pivot, offset and size in reference pixels. The named ways
// anchor a part to the edge it belongs to, so that it stays there on every screen shape.
struct UiPlace {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  // Added to the anchor box's size: the size itself for a part anchored to one point.
  glm::vec2 size{0.0f};

  static UiPlace Centre(glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f)) {
    return {glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), offset, size};
  }
  // The whole parent, less a margin on every side.
  static UiPlace Fill(float margin = 0.0f) {
    return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(-2.0f * margin)};
  }
  // Across the parent's width less the side margins, `fromTop` below its top edge.
  static UiPlace TopBand(float height, float fromTop, float sideMargin) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -fromTop}, {-2.0f * sideMargin, height}};
  }
  static UiPlace BottomBand(float height, float fromBottom, float sideMargin) {
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, fromBottom}, {-2.0f * sideMargin, height}};
  }
  // Between two bands: `top` below the top edge and `bottom` above the bottom edge.
  static UiPlace MiddleBand(float top, float bottom, float sideMargin) {
    return {{0.0f, 0.0f},
            {1.0f, 1.0f},
            {0.5f, 0.5f},
            {0.0f, (bottom - top) * 0.5f},
            {-2.0f * sideMargin, -(top + bottom)}};
  }
  // A corner part, its own corner `inset` in from the parent's.
  static UiPlace TopRight(glm::vec2 size, glm::vec2 inset) {
    return {glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(1.0f), -inset, size};
  }
  static UiPlace TopLeft(glm::vec2 size, glm::vec2 inset) {
    return {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {inset.x, -inset.y}, size};
  }
  // On the bottom edge, its centre `x` from the parent's centre.
  static UiPlace Bottom(glm::vec2 size, float fromBottom, float x = 0.0f) {
    return {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, fromBottom}, size};
  }
  // A row of a vertical layout group, which places it: only its height counts.
  static UiPlace Row(float height) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, height}};
  }
  // From `fraction` to `fraction + width` of the parent's width, full height: one column of a row.
  static UiPlace Column(float fraction, float width) {
    return {{fraction, 0.0f}, {fraction + width, 1.0f}, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f)};
  }

  void ApplyTo(engine::ui::RectTransform& rect) const;
};

}  // namespace scene
