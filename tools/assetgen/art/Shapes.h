#pragma once

#include <cairo.h>

namespace assetgen {

// Outlines shared by every painter. Each appends to the current path and leaves filling to the caller.
class Shapes {
 public:
  static void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
  static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
  // A star of `points` tips; the first tip points up when `rotation` is 0.
  static void Star(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
                   double rotation);
  static void Diamond(cairo_t* cr, double cx, double cy, double halfWidth, double halfHeight);
};

}  // namespace assetgen
