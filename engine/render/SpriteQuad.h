#pragma once

#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// One textured rectangle in the world. Its front is the side from which the corners run counter-clockwise
// (bottom-left, bottom-right, top-right, top-left); an unturned sprite shows its front to a camera at -z.
struct SpriteQuad {
  std::array<glm::vec3, 4> corners;
  glm::vec4 uvRect{0, 0, 1, 1};  // left, top, right, bottom
  Color color;
};

}  // namespace engine
