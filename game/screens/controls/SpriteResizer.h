#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Stretches the sprite on its object over the main camera's view, which must be orthographic, once,
// before its first frame: a backdrop then fills the screen whatever its shape.
class SpriteResizer : public engine::Component {
 public:
  // Set in the scene; off leaves the sprite as it is.
  bool fullscreen = false;

  // The local scale that makes a sprite of `spriteSize` world units cover the view of a camera of that
  // half-height on a screen of that many pixels. Depth keeps a scale of 1, so that the object's matrix
  // stays invertible.
  static glm::vec3 FullscreenScale(float cameraHalfHeight, glm::vec2 screenPixels, glm::vec2 spriteSize);

 protected:
  // Throws std::logic_error when the object has no sprite renderer.
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace game
