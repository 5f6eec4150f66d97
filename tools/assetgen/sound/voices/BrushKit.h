#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::sound {

// A quiet jazz kit played with brushes: every piece is shaped noise except the kick's soft sine.
// velocity runs from 0 to 1; the seed makes each hit's noise its own.
class BrushKit {
 public:
  // A felt-beater thump: a sine that drops from about 95 Hz to 48 Hz.
  std::vector<float> Kick(double velocity) const;
  // The brush slapped on the snare head on the backbeat.
  std::vector<float> Slap(double velocity, std::uint64_t seed) const;
  // The brush stirred across the head: a long, airy swell under the groove.
  std::vector<float> Sweep(double seconds, double velocity, std::uint64_t seed) const;
  // The tip of the brush ticking the ride pattern.
  std::vector<float> Tick(double velocity, std::uint64_t seed) const;
};

}  // namespace assetgen::sound
