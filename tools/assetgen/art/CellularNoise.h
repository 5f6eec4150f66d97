#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Distances to the nearest jittered points of a grid that wraps around a square tile; the gap
// between the nearest and second nearest distance traces cell borders, which reads as the creases
// of pebbled leather.
class CellularNoise {
 public:
  CellularNoise(int cells, std::uint64_t seed);

  // How far (u, v), in tile units, is from the nearest cell border, scaled to about [0, 1].
  double BorderDistance(double u, double v) const;

 private:
  int cells_;
  std::vector<double> pointX_;
  std::vector<double> pointY_;
};

}  // namespace assetgen
