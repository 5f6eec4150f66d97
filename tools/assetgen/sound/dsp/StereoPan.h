#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound {

// The gains that place a mono sound between two speakers.
struct StereoPan {
  float left;
  float right;

  // -1 is hard left, +1 hard right; left² + right² stays gain², so a sound keeps its power as
  // it moves across.
  static StereoPan EqualPower(float pan, float gain) {
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(gain * std::cos(angle)), static_cast<float>(gain * std::sin(angle))};
  }
};

}  // namespace assetgen::sound
