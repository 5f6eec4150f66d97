#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/SkylineLayout.h"

namespace assetgen {

// The small city along the bottom of the main screen: three rows of roofs in blue-greys that fade with
// distance, the two nearer rows with dark window panes, and a second picture holding only the windows
// that are lit at night, to lay over the first.
class SkylinePainter {
 public:
  static constexpr int WIDTH = SkylineLayout::WIDTH;
  static constexpr int HEIGHT = SkylineLayout::HEIGHT;
  // The unlit panes of the middle and the front row, flat so that a pane can be told by its colour.
  static constexpr Color PANE_COLORS[] = {Color::FromHex(0x222C42), Color::FromHex(0x111725)};
  // Roughly this share of the panes that show is lit.
  static constexpr double LIT_SHARE = 0.4;

  static void PaintSkyline(cairo_t* cr);
  // Warm lights with a slight glow in a random share of the panes that show, nothing elsewhere.
  static void PaintWindows(cairo_t* cr);

  // The panes that show in the finished skyline, none hidden behind a nearer building.
  static std::vector<Pane> VisiblePanes();
};

}  // namespace assetgen
