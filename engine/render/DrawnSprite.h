#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace engine {

// One sprite (or one particle emitter) as the player saw it in the last frame. Sprites hidden by their
// back, fully transparent, fully dissolved or entirely off screen are not drawn and not listed.
struct DrawnSprite {
  std::string objectName;
  std::string spriteName;
  std::string layer;
  int order = 0;
  glm::vec4 screenRect{
      0.0f};  // x, y, width, height in pixels from the bottom-left; not clipped to the screen
};

}  // namespace engine
