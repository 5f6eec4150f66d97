#pragma once

#include <glm/vec3.hpp>

namespace engine {

// One particle in world space: once born it no longer follows its emitter.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0;
  float lifetime = 1;

  float LifeFraction() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

}  // namespace engine
