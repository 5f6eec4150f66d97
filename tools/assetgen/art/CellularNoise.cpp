/*
 * Scatters one random point in each cell of a square grid and measures how near a position is to
 * the line between its two closest points. The grid wraps, so the pattern repeats without a seam.
 */
#include "tools/assetgen/art/CellularNoise.h"

#include <cmath>
#include <limits>

#include "tools/assetgen/art/DeterministicRandom.h"

namespace assetgen {

CellularNoise::CellularNoise(int cells, std::uint64_t seed)
    : cells_(cells),
      pointX_(static_cast<std::size_t>(cells) * cells),
      pointY_(static_cast<std::size_t>(cells) * cells) {
  DeterministicRandom random(seed);
  for (std::size_t i = 0; i < pointX_.size(); ++i) {
    pointX_[i] = random.Between(0.1, 0.9);
    pointY_[i] = random.Between(0.1, 0.9);
  }
}

// Returns the gap between the nearest and second nearest point, in cells: 0 where both are equally
// far. Only the 3 x 3 cells around the position are searched.
double CellularNoise::BorderDistance(double u, double v) const {
  const double x = (u - std::floor(u)) * cells_;
  const double y = (v - std::floor(v)) * cells_;
  const int cellX = static_cast<int>(x);
  const int cellY = static_cast<int>(y);
  double nearest = std::numeric_limits<double>::max();
  double second = nearest;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = cellX + dx;
      const int gy = cellY + dy;
      // The second modulo handles negatives: with 120 cells, -1 becomes 119. The distance uses the
      // unwrapped gx, so the borrowed point lies just beyond the edge.
      const int wrappedX = (gx % cells_ + cells_) % cells_;
      const int wrappedY = (gy % cells_ + cells_) % cells_;
      const std::size_t index = static_cast<std::size_t>(wrappedY) * cells_ + wrappedX;
      const double distance = std::hypot(gx + pointX_[index] - x, gy + pointY_[index] - y);
      if (distance < nearest) {
        second = nearest;
        nearest = distance;
      } else if (distance < second) {
        second = distance;
      }
    }
  }
  return second - nearest;
}

}  // namespace assetgen
