#pragma once

#include <atomic>

#include <glm/vec2.hpp>

namespace engine {

// How large a picture has been drawn: the most screen pixels one texel of its file covered in any frame so
// far. Pictures of one size (a deck's faces and backs) are drawn alike, so they share one, and a picture
// decoded before it was ever drawn is made at the detail its kind needs. It is raised on the main thread and
// read by the workers that decode.
class DrawnDetail {
 public:
  float Scale() const { return scale_.load(std::memory_order_relaxed); }
  void Note(float scale);

  // Halvings of a picture of `size` that still leave at least one texel for every screen pixel it covered
  // at that scale; 0 when it is drawn at full size or larger, or not drawn yet (scale 0).
  static int LevelFor(glm::ivec2 size, float scale);
  int Level(glm::ivec2 size) const { return LevelFor(size, Scale()); }

 private:
  std::atomic<float> scale_{0.0f};
};

}  // namespace engine
