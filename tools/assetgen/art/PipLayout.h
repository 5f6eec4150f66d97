#pragma once

#include <vector>

namespace assetgen {

// Where a pip sits in the pip field: x 0, 0.5 or 1 for the left, middle and right column, y from 0 at
// the top row to 1 at the bottom row. Pips below the middle are turned, as on a printed card.
struct PipPlace {
  double x;
  double y;
  bool turned;
};

class PipLayout {
 public:
  // The customary arrangement for ranks 2 to 10.
  static std::vector<PipPlace> For(int rank);
};

}  // namespace assetgen
