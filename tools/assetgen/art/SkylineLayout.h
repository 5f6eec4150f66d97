#pragma once

#include <vector>

namespace assetgen {

// The roof a building ends in; the landmarks (dome, clock tower) come once each, in the front row.
enum class Roof { FLAT, WATER_TANK, GABLE, MANSARD, SPIRE, STEPPED, DOME, CLOCK_TOWER };

// A building's body is the rectangle from (left, top) down to the ground; the roof stands on `top`.
struct Building {
  Roof roof;
  int left;
  int width;
  int top;
  int chimneys = 0;
};

// A window pane in whole pixels, so that a pane's colour is exact to its edges and the lit windows can
// be laid over it pixel for pixel.
struct Pane {
  int x;
  int y;
  int width;
  int height;
};

// The rows of buildings from the farthest to the nearest, the same on every run, and the panes of the
// rows near enough to show windows. A pane may be hidden behind a nearer building; the painter finds
// out which ones show.
class SkylineLayout {
 public:
  static constexpr int WIDTH = 1080;
  static constexpr int HEIGHT = 640;
  static constexpr int ROW_COUNT = 3;

  SkylineLayout();

  const std::vector<Building>& Row(int row) const { return rows_[row]; }
  // The panes of one building of a row; none for the farthest row, which is too hazy to show them.
  static std::vector<Pane> PanesOf(const Building& building, int row);

 private:
  std::vector<Building> rows_[ROW_COUNT];
};

}  // namespace assetgen
