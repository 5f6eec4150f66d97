#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderDevice.h"

namespace engine::ui {

// One textured four-sided shape on the screen, in pixels from the bottom-left corner.
struct UiQuad {
  std::array<glm::vec2, 4> corners;          // bottom-left, bottom-right, top-right, top-left
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // left, top, right, bottom (v = 0 is the texture's top row)
  Color color;
};

}  // namespace engine::ui
