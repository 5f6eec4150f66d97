#pragma once

#include <cairo.h>

namespace assetgen {

// The pill that floats up when the score changes. The game letters the points on top in white, so the
// middle stays an even, saturated colour and all the detail sits at the edges.
class ScoreBalloonPainter {
 public:
  static constexpr int WIDTH = 256;
  static constexpr int HEIGHT = 112;

  static void PaintAdd(cairo_t* cr);
  static void PaintSubtract(cairo_t* cr);
};

}  // namespace assetgen
