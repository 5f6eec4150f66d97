#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Smooth value noise that wraps around a square tile, summed over octaves: a base lattice of
// `cells` across the tile, each further octave twice as fine and half as strong. Coordinates are in
// tile units, so (u, v) and (u + 1, v) give the same value and a tile drawn from it has no seam.
class TileableNoise {
 public:
  TileableNoise(int cells, int octaves, std::uint64_t seed);

  // A value in [0, 1].
  double At(double u, double v) const;

 private:
  struct Octave {
    int cells;
    std::vector<float> lattice;
  };
  static double Sample(const Octave& octave, double u, double v);

  std::vector<Octave> octaves_;
};

}  // namespace assetgen
