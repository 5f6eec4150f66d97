#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// How large a picture has been drawn: the most screen pixels one texel of its file covered in any frame so
// far. Pictures of one size (a deck's faces and backs) are drawn alike, so they share one, and a picture
// decoded before it was ever drawn is made at the detail its kind needs, or waits until one of its kind is
// drawn. It is raised on the main thread and read by the workers that decode.
class DrawnDetail {
 public:
  float Scale() const { return scale_.load(std::memory_order_relaxed); }
  // On the main thread only; the first scale noted runs what waited for it.
  void Note(float scale);
  // Runs `then` when the first scale is noted (on the main thread), or at once when one is known.
  void WhenKnown(std::function<void()> then);

  // Halvings of a picture of `size` that still leave at least one texel for every screen pixel it covered
  // at that scale; 0 when it is drawn at full size or larger, or not drawn yet (scale 0).
  static int LevelFor(glm::ivec2 size, float scale);
  int Level(glm::ivec2 size) const { return LevelFor(size, Scale()); }

 private:
  std::atomic<float> scale_{0.0f};
  std::vector<std::function<void()>> waiting_;
};

// Tells `texture`, before it is bound, how many screen pixels a texel of it covers where the part `uvRect`
// (left, top, right, bottom) of it is drawn over `screenPixels` (width and height of the drawing's box).
void NoteDrawnSize(const Texture& texture, const glm::vec4& uvRect, glm::vec2 screenPixels);

}  // namespace engine
