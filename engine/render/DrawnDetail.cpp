#include "engine/render/DrawnDetail.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void DrawnDetail::Note(float scale) {
  const float known = scale_.load(std::memory_order_relaxed);
  if (!(scale > known)) return;
  scale_.store(scale, std::memory_order_relaxed);
  if (known > 0) return;
  // Taken out first: what runs may ask to wait again.
  std::vector<std::function<void()>> ready = std::move(waiting_);
  waiting_.clear();
  for (const std::function<void()>& then : ready) then();
}

void DrawnDetail::WhenKnown(std::function<void()> then) {
  if (Scale() > 0) {
    then();
    return;
  }
  waiting_.push_back(std::move(then));
}

int DrawnDetail::LevelFor(glm::ivec2 size, float scale) {
  if (!(scale > 0)) return 0;
  int level = 0;
  // A level is as many texels as it is drawn pixels, or more, so the filter only ever shrinks it: then it
  // looks exactly as the whole picture's chain would at that size.
  for (glm::ivec2 next = size / 2; next.x >= 1 && next.y >= 1; next /= 2) {
    const float drawnWidth = static_cast<float>(size.x) * scale;
    const float drawnHeight = static_cast<float>(size.y) * scale;
    if (static_cast<float>(next.x) < drawnWidth || static_cast<float>(next.y) < drawnHeight) break;
    ++level;
  }
  return level;
}

void NoteDrawnSize(const Texture& texture, const glm::vec4& uvRect, glm::vec2 screenPixels) {
  const float texelsAcross = std::abs(uvRect.z - uvRect.x) * static_cast<float>(texture.Width());
  const float texelsDown = std::abs(uvRect.w - uvRect.y) * static_cast<float>(texture.Height());
  if (!(texelsAcross > 0) || !(texelsDown > 0)) return;
  texture.NoteDrawnScale(std::max(screenPixels.x / texelsAcross, screenPixels.y / texelsDown));
}

}  // namespace engine
