#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Rect.h"

namespace engine::ui {

// Cuts a picture into a three-by-three grid so that its corners keep their size while the edges and the
// middle stretch: panels and buttons of any size from one small picture. One source pixel is drawn as one
// reference pixel; a rectangle too small for two opposite borders shrinks both alike.
class NineSlice {
 public:
  struct Cell {
    Rect area;         // in the rectangle's own units
    glm::vec4 uvRect;  // left, top, right, bottom
  };

  // borders: left, bottom, right, top in source pixels. Cells without area are left out.
  static std::vector<Cell> Cut(const Rect& area, glm::vec2 sourcePixels, glm::vec4 borders, glm::vec4 uvRect);
};

}  // namespace engine::ui
