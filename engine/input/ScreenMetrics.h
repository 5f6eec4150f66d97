#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The window's size in SDL window coordinates and in drawable pixels, and its pixel density. Every
// screen point the game sees is in drawable pixels from the bottom-left corner; SDL reports window
// coordinates from the top-left, which differ from pixels on high-density displays. The conversion
// between the two lives here and nowhere else.
class ScreenMetrics {
 public:
  // Used when the display does not report its density.
  static constexpr float FALLBACK_DPI = 160.0f;

  // A size with a zero or negative side (a minimised window reports one) is ignored: the last usable size
  // stays.
  void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  // Unknown, zero, negative or non-finite densities fall back to FALLBACK_DPI.
  void SetDpi(float reportedDpi);

  glm::ivec2 WindowSize() const { return windowSize_; }
  glm::ivec2 DrawableSize() const { return drawableSize_; }
  float Dpi() const { return dpi_; }

  glm::vec2 FromWindow(glm::vec2 windowPoint) const;
  // SDL's finger coordinates: 0..1 across the window, from the top-left.
  glm::vec2 FromNormalized(glm::vec2 normalized) const;
  glm::vec2 ToWindow(glm::vec2 screenPoint) const;
  glm::vec2 ToNormalized(glm::vec2 screenPoint) const;

 private:
  glm::vec2 PixelsPerWindowUnit() const;

  glm::ivec2 windowSize_{0};
  glm::ivec2 drawableSize_{0};
  float dpi_ = FALLBACK_DPI;
};

}  // namespace engine
