#include "engine/render/DrawnDetail.h"

#include <algorithm>

namespace engine {

void DrawnDetail::Note(float scale) {
  float known = scale_.load(std::memory_order_relaxed);
  while (scale > known && !scale_.compare_exchange_weak(known, scale, std::memory_order_relaxed)) {
  }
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

}  // namespace engine
