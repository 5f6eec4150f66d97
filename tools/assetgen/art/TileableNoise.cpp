/*
 * Sums layers of smoothly blended random lattices, each twice as fine and half as strong as the
 * one before. Lattice indices wrap, so the result repeats every whole unit of u and v and tiles
 * without a seam.
 */
#include "tools/assetgen/art/TileableNoise.h"

#include <cmath>

#include "tools/assetgen/art/DeterministicRandom.h"

namespace assetgen {

namespace {

double Fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

TileableNoise::TileableNoise(int cells, int octaves, std::uint64_t seed) {
  DeterministicRandom random(seed);
  for (int i = 0; i < octaves; ++i, cells *= 2) {
    Octave octave{cells, std::vector<float>(static_cast<std::size_t>(cells) * cells)};
    for (float& value : octave.lattice) value = static_cast<float>(random.NextUnit());
    octaves_.push_back(std::move(octave));
  }
}

double TileableNoise::Sample(const Octave& octave, double u, double v) {
  const double x = (u - std::floor(u)) * octave.cells;
  const double y = (v - std::floor(v)) * octave.cells;
  // The remainder also catches a tiny negative u whose fraction rounds up to 1. With 4 cells, u =
  // -0.25 gives x = 3, whose right-hand neighbour is column 0.
  const int x0 = static_cast<int>(x) % octave.cells;
  const int y0 = static_cast<int>(y) % octave.cells;
  const int x1 = (x0 + 1) % octave.cells;
  const int y1 = (y0 + 1) % octave.cells;
  const double fx = Fade(x - std::floor(x));
  const double fy = Fade(y - std::floor(y));
  const auto at = [&](int cx, int cy) {
    return octave.lattice[static_cast<std::size_t>(cy) * octave.cells + cx];
  };
  const double top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
  const double bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
  return top + (bottom - top) * fy;
}

double TileableNoise::At(double u, double v) const {
  double sum = 0;
  double weight = 1;
  double total = 0;
  for (const Octave& octave : octaves_) {
    sum += Sample(octave, u, v) * weight;
    total += weight;
    weight *= 0.5;
  }
  // Three octaves weigh 1, 0.5 and 0.25, so dividing by 1.75 keeps the lattice's range. At least
  // one octave is needed.
  return sum / total;
}

}  // namespace assetgen
