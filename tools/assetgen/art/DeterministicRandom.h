#pragma once

#include <cstdint>

namespace assetgen {

// SplitMix64: the art must come out byte for byte the same on every machine and library, which rules
// out the standard distributions.
class DeterministicRandom {
 public:
  explicit DeterministicRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1), from the top 53 bits.
  double NextUnit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  double Between(double low, double high) { return low + (high - low) * NextUnit(); }

  // A stateless hash of a lattice point, for noise that must wrap around a tile.
  static double HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    DeterministicRandom random(seed ^ (static_cast<std::uint64_t>(x) * 0x632BE59BD9B4E019ull) ^
                               (static_cast<std::uint64_t>(y) * 0x8CB92BA72F3D8DD7ull));
    return random.NextUnit();
  }

 private:
  std::uint64_t state_;
};

}  // namespace assetgen
