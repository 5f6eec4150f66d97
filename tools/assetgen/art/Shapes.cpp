/*
 * Builds closed outlines in the caller's current path. Each starts a sub-path of its own, so no
 * stray line joins it to what was appended before, and with positive sizes all run clockwise on
 * screen.
 */
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

void Shapes::RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // Capped at half the shorter side so the corners cannot overlap: 40 by 20 with radius 15 gives
  // 10.
  const double r = std::min({radius, width / 2, height / 2});
  constexpr double QUARTER = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - r, y + r, r, -QUARTER, 0);
  cairo_arc(cr, x + width - r, y + height - r, r, 0, QUARTER);
  cairo_arc(cr, x + r, y + height - r, r, QUARTER, 2 * QUARTER);
  cairo_arc(cr, x + r, y + r, r, 2 * QUARTER, 3 * QUARTER);
  cairo_close_path(cr);
}

void Shapes::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // Restoring drops the scale but keeps the path, so a later stroke is not stretched.
  cairo_restore(cr);
}

void Shapes::Star(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
                  double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Five tips make ten vertices, 36 degrees apart.
    const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void Shapes::Diamond(cairo_t* cr, double cx, double cy, double halfWidth, double halfHeight) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - halfHeight);
  cairo_line_to(cr, cx + halfWidth, cy);
  cairo_line_to(cr, cx, cy + halfHeight);
  cairo_line_to(cr, cx - halfWidth, cy);
  cairo_close_path(cr);
}

}  // namespace assetgen
