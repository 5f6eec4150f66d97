#include "tools/assetgen/art/EngravedFill.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double CUT_SPACING = 5;  // along an axis; the cuts run at 45 degrees

double Luminance(const Color& colour) { return 0.2126 * colour.r + 0.7152 * colour.g + 0.0722 * colour.b; }

}  // namespace

void EngravedFill::Paint(cairo_t* cr, const Color& colour, const Color& paper) {
  const double tone = 1 - Luminance(colour);
  if (tone < 0.3) {
    colour.Use(cr);
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  cairo_clip_preserve(cr);
  paper.MixedWith(colour, 0.3).WithAlpha(colour.a).Use(cr);
  cairo_fill(cr);
  colour.Use(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 0.5 + 1.9 * tone);
  AppendCuts(cr, CUT_SPACING, true);
  cairo_stroke(cr);
  if (tone > 0.7) {
    cairo_set_line_width(cr, 0.4 + 1.2 * (tone - 0.7) / 0.3);
    AppendCuts(cr, CUT_SPACING, false);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void EngravedFill::AppendCuts(cairo_t* cr, double spacing, bool rising) {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  // Rising cuts are the lines x + y = c, falling ones x - y = c, for c on a fixed grid.
  const double first = rising ? x1 + y1 : x1 - y2;
  const double last = rising ? x2 + y2 : x2 - y1;
  for (double c = std::floor(first / spacing) * spacing; c <= last; c += spacing) {
    if (rising) {
      cairo_move_to(cr, c - y1, y1);
      cairo_line_to(cr, c - y2, y2);
    } else {
      cairo_move_to(cr, c + y1, y1);
      cairo_line_to(cr, c + y2, y2);
    }
  }
}

}  // namespace assetgen
