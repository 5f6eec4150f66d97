#include "tools/assetgen/art/SkylineLayout.h"

#include <algorithm>
#include <cstdint>

#include "tools/assetgen/art/DeterministicRandom.h"

namespace assetgen {

namespace {

constexpr std::uint64_t SEED = 0x5C1E11EDull;

struct RowStyle {
  int minWidth;
  int maxWidth;
  int minHeight;  // of the body above the ground
  int maxHeight;
  int overlap;  // how far neighbours may crowd into each other
};

// Farther rows stand taller so that they show over the nearer ones.
constexpr RowStyle ROW_STYLES[SkylineLayout::ROW_COUNT] = {
    {46, 104, 250, 430, 10},
    {56, 118, 170, 330, 6},
    {64, 132, 96, 250, 0},
};

struct PaneGrid {
  int width;
  int height;
  int columnPitch;
  int rowPitch;
  int sideMargin;  // wide enough that a lit pane's glow stays on its wall
  int topMargin;
};

constexpr PaneGrid PANE_GRIDS[SkylineLayout::ROW_COUNT] = {
    {0, 0, 0, 0, 0, 0},
    {8, 12, 18, 25, 10, 14},
    {11, 16, 24, 32, 12, 16},
};

// The gap above the ground left without panes: shop fronts and doors, too dark to make out.
constexpr int GROUND_BAND = 30;

int RandomInt(DeterministicRandom& random, int low, int high) {
  return low + static_cast<int>(random.NextUnit() * (high - low + 1));
}

Roof RandomRoof(DeterministicRandom& random, int row) {
  constexpr Roof FAR_ROOFS[] = {Roof::FLAT, Roof::FLAT, Roof::SPIRE, Roof::STEPPED, Roof::WATER_TANK};
  constexpr Roof NEAR_ROOFS[] = {Roof::FLAT,    Roof::WATER_TANK, Roof::GABLE, Roof::GABLE,
                                 Roof::MANSARD, Roof::SPIRE,      Roof::FLAT,  Roof::GABLE};
  if (row == 0) return FAR_ROOFS[RandomInt(random, 0, 4)];
  return NEAR_ROOFS[RandomInt(random, 0, 7)];
}

void FillRow(std::vector<Building>& buildings, int row, DeterministicRandom& random) {
  const RowStyle& style = ROW_STYLES[row];
  int left = -RandomInt(random, 0, 30);
  while (left < SkylineLayout::WIDTH) {
    Building building{RandomRoof(random, row), left, RandomInt(random, style.minWidth, style.maxWidth),
                      SkylineLayout::HEIGHT - RandomInt(random, style.minHeight, style.maxHeight)};
    if (building.roof == Roof::GABLE || building.roof == Roof::MANSARD) {
      building.chimneys = RandomInt(random, 1, 2);
    }
    if (building.roof == Roof::SPIRE) building.width = std::min(building.width, 70);
    buildings.push_back(building);
    left += building.width - RandomInt(random, 0, style.overlap);
  }
}

// The front row is laid out around its two landmarks, placed where a portrait screen shows them best:
// the clock tower left of the middle, the dome right of it.
void PlaceLandmarks(std::vector<Building>& front) {
  const Building clock{Roof::CLOCK_TOWER, 300, 64, SkylineLayout::HEIGHT - 330};
  const Building dome{Roof::DOME, 640, 150, SkylineLayout::HEIGHT - 190};
  std::erase_if(front, [&](const Building& b) {
    const auto overlaps = [&](const Building& landmark) {
      return b.left < landmark.left + landmark.width && landmark.left < b.left + b.width;
    };
    return overlaps(clock) || overlaps(dome);
  });
  front.push_back(clock);
  front.push_back(dome);
  std::sort(front.begin(), front.end(), [](const Building& a, const Building& b) { return a.left < b.left; });
  // Close the gaps left by the removed buildings with low houses, so the street runs on unbroken.
  std::vector<Building> filled;
  int reached = front.empty() ? 0 : front.front().left;
  for (const Building& building : front) {
    if (building.left > reached) {
      filled.push_back({Roof::GABLE, reached, building.left - reached, SkylineLayout::HEIGHT - 120, 1});
    }
    filled.push_back(building);
    reached = std::max(reached, building.left + building.width);
  }
  front = std::move(filled);
}

}  // namespace

SkylineLayout::SkylineLayout() {
  DeterministicRandom random(SEED);
  for (int row = 0; row < ROW_COUNT; ++row) FillRow(rows_[row], row, random);
  PlaceLandmarks(rows_[ROW_COUNT - 1]);
}

std::vector<Pane> SkylineLayout::PanesOf(const Building& building, int row) {
  const PaneGrid& grid = PANE_GRIDS[row];
  std::vector<Pane> panes;
  if (grid.width == 0) return panes;
  const int usable = building.width - 2 * grid.sideMargin;
  const int columns = (usable + grid.columnPitch - grid.width) / grid.columnPitch;
  if (columns < 1) return panes;
  const int spread = (columns - 1) * grid.columnPitch + grid.width;
  const int firstX = building.left + (building.width - spread) / 2;
  // The clock tower's face takes the top of its shaft.
  const int firstY = building.top + grid.topMargin + (building.roof == Roof::CLOCK_TOWER ? 70 : 0);
  for (int y = firstY; y + grid.height <= HEIGHT - GROUND_BAND; y += grid.rowPitch) {
    for (int column = 0; column < columns; ++column) {
      const int x = firstX + column * grid.columnPitch;
      if (x < 0 || x + grid.width > WIDTH) continue;
      panes.push_back({x, y, grid.width, grid.height});
    }
  }
  return panes;
}

}  // namespace assetgen
