#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// Leaves everything below the knee untouched and bends the rare louder peak smoothly towards the
// ceiling, which it never passes. It looks at one sample at a time on purpose: a limiter with
// memory would treat the first bar of a loop differently from the bar that follows the last, and
// the seam would show.
class SoftLimiter {
 public:
  SoftLimiter(double kneeDb, double ceilingDb);

  float Process(float sample) const;
  void Apply(SoundBuffer& sound) const;

 private:
  double knee_;
  double ceiling_;
};

}  // namespace assetgen::sound
