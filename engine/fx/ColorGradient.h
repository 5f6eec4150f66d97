#pragma once

#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// Colours at points of a particle's life (0 at birth, 1 at death), blended linearly in between and held
// beyond the first and last key. No keys at all is opaque white.
class ColorGradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  ColorGradient() = default;
  explicit ColorGradient(std::vector<Key> keys);

  Color Evaluate(float time) const;

 private:
  std::vector<Key> keys_;  // by time
};

}  // namespace engine
