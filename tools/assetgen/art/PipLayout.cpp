/*
 * Turns a card's rank into pip places: a table gives the coordinates, and each place is then
 * marked turned or upright from its height alone.
 */
#include "tools/assetgen/art/PipLayout.h"

#include <utility>

namespace assetgen {

namespace {

constexpr double THIRD = 1.0 / 3.0;

std::vector<std::pair<double, double>> Positions(int rank) {
  const std::vector<std::pair<double, double>> corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const std::vector<std::pair<double, double>> sixSides{{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
  const std::vector<std::pair<double, double>> eightSides{
      {0, 0}, {1, 0}, {0, THIRD}, {1, THIRD}, {0, 2 * THIRD}, {1, 2 * THIRD}, {0, 1}, {1, 1}};
  auto with = [](std::vector<std::pair<double, double>> places, std::vector<std::pair<double, double>> more) {
    places.insert(places.end(), more.begin(), more.end());
    return places;
  };
  switch (rank) {
    case 2:
      return {{0.5, 0}, {0.5, 1}};
    case 3:
      return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
      return corners;
    case 5:
      return with(corners, {{0.5, 0.5}});
    case 6:
      return sixSides;
    case 7:
      return with(sixSides, {{0.5, 0.25}});
    case 8:
      return with(sixSides, {{0.5, 0.25}, {0.5, 0.75}});
    case 9:
      return with(eightSides, {{0.5, 0.5}});
    case 10:
      // Halfway between the outer two rows at either end: 1/6 and 5/6.
      return with(eightSides, {{0.5, THIRD / 2}, {0.5, 1 - THIRD / 2}});
    // The Ace, the court cards and any other rank get no places.
    default:
      return {};
  }
}

}  // namespace

std::vector<PipPlace> PipLayout::For(int rank) {
  std::vector<PipPlace> places;
  // The comparison is strict, so a pip at exactly 0.5 stays upright; rank 8 turns three, one at
  // 0.75 and two at 1.
  for (const auto& [x, y] : Positions(rank)) places.push_back({x, y, y > 0.5});
  return places;
}

}  // namespace assetgen
