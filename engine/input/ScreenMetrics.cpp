/*
 * Converts points between SDL's top-left coordinates and the game's bottom-left pixels, using the
 * sizes last accepted by SetSizes. FromWindow and ToWindow undo each other, as do FromNormalized
 * and ToNormalized once a size is known.
 */
#include "engine/input/ScreenMetrics.h"

#include <cmath>

namespace engine {

void ScreenMetrics::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0) return;
  windowSize_ = windowSize;
  drawableSize_ = drawableSize;
}

void ScreenMetrics::SetDpi(float reportedDpi) {
  dpi_ = std::isfinite(reportedDpi) && reportedDpi > 0.0f ? reportedDpi : FALLBACK_DPI;
}

glm::vec2 ScreenMetrics::PixelsPerWindowUnit() const {
  // Before the first size arrives there is nothing to scale by; one to one keeps points finite.
  if (windowSize_.x <= 0 || windowSize_.y <= 0) return glm::vec2(1.0f);
  return glm::vec2(drawableSize_) / glm::vec2(windowSize_);
}

// Scales first and flips second, because the flip is measured in pixels. With an 800x600 window
// over 1600x1200 pixels, (100, 50) becomes (200, 100) from the top and then (200, 1100) from the
// bottom.
glm::vec2 ScreenMetrics::FromWindow(glm::vec2 windowPoint) const {
  const glm::vec2 pixels = windowPoint * PixelsPerWindowUnit();
  return {pixels.x, static_cast<float>(drawableSize_.y) - pixels.y};
}

glm::vec2 ScreenMetrics::FromNormalized(glm::vec2 normalized) const {
  const glm::vec2 size(drawableSize_);
  return {normalized.x * size.x, (1.0f - normalized.y) * size.y};
}

glm::vec2 ScreenMetrics::ToWindow(glm::vec2 screenPoint) const {
  const glm::vec2 fromTop(screenPoint.x, static_cast<float>(drawableSize_.y) - screenPoint.y);
  return fromTop / PixelsPerWindowUnit();
}

glm::vec2 ScreenMetrics::ToNormalized(glm::vec2 screenPoint) const {
  // Both sides are zero until the first size arrives, and the division below needs them positive.
  if (drawableSize_.x <= 0 || drawableSize_.y <= 0) return glm::vec2(0.0f);
  const glm::vec2 size(drawableSize_);
  return {screenPoint.x / size.x, 1.0f - screenPoint.y / size.y};
}

}  // namespace engine
