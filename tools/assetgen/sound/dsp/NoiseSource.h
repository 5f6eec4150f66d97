#pragma once

#include <cstdint>

#include "tools/assetgen/art/DeterministicRandom.h"

namespace assetgen::sound {

// Every random choice in a sound comes from one of these, seeded by the sound itself, so that a
// build writes the same bytes every time and one sound's choices never shift another's.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint64_t seed) : random_(seed) {}

  // Uniform white noise in [-1, 1).
  float White() { return static_cast<float>(random_.Between(-1.0, 1.0)); }
  double Uniform(double low, double high) { return random_.Between(low, high); }
  std::uint64_t Seed() { return random_.NextBits(); }

 private:
  DeterministicRandom random_;
};

}  // namespace assetgen::sound
