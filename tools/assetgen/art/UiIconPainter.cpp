/*
 * Draws each icon in opaque white on the caller's context, inside a square of 88 whose middle is
 * (44, 44). A painter builds a path and hands it to the local Stroke or Fill, which use it up, so
 * the next part starts from an empty path. Lines added before one call share its width. PaintPlay
 * alone issues its own fill and stroke, because it needs the same path twice.
 */
#include "tools/assetgen/art/UiIconPainter.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

constexpr double STROKE = 8;
constexpr double PI = std::numbers::pi;

void UseWhite(cairo_t* cr) { cairo_set_source_rgba(cr, 1, 1, 1, 1); }

// Round caps reach half the width past each end: the menu's lines from 18 to 70, at width 8, cover
// 14 to 74.
void Stroke(cairo_t* cr, double width = STROKE) {
  UseWhite(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Fill(cairo_t* cr) {
  UseWhite(cr);
  cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

}  // namespace

void UiIconPainter::PaintTip(cairo_t* cr) {
  // The bulb: a round glass narrowing into its neck, two bands of the screw base under it.
  cairo_arc(cr, 44, 36, 22, 0.8 * PI, 2.2 * PI);
  // The arc ends at the lower right, so the neck is traced right side first; closing the path
  // draws its left side.
  cairo_line_to(cr, 54, 62);
  cairo_line_to(cr, 34, 62);
  cairo_close_path(cr);
  Stroke(cr);
  Line(cr, 35, 72, 53, 72);
  Line(cr, 38, 81, 50, 81);
  Stroke(cr, 6);
  Line(cr, 38, 38, 44, 46);
  cairo_line_to(cr, 50, 38);
  Stroke(cr, 4);
}

void UiIconPainter::PaintMagicWand(cairo_t* cr) {
  Line(cr, 14, 76, 54, 36);
  Stroke(cr, 10);
  Shapes::Star(cr, 64, 24, 5, 19, 8, 0);
  Fill(cr);
  Shapes::Star(cr, 26, 22, 4, 7, 2.5, 0);
  Shapes::Star(cr, 76, 56, 4, 6, 2, 0);
  Fill(cr);
}

void UiIconPainter::PaintUndo(cairo_t* cr) {
  // A curved arrow turning back to the left, its head at the start of the curve.
  cairo_arc(cr, 46, 50, 24, -0.5 * PI, 0.5 * PI);
  cairo_line_to(cr, 26, 74);
  Stroke(cr);
  cairo_move_to(cr, 20, 26);
  cairo_line_to(cr, 40, 12);
  cairo_line_to(cr, 40, 40);
  cairo_close_path(cr);
  Fill(cr);
}

void UiIconPainter::PaintMenu(cairo_t* cr) {
  for (const double y : {24.0, 44.0, 64.0}) Line(cr, 18, y, 70, y);
  Stroke(cr);
}

void UiIconPainter::PaintAutoComplete(cairo_t* cr) {
  for (const double y : {42.0, 66.0}) {
    cairo_move_to(cr, 20, y);
    cairo_line_to(cr, 44, y - 22);
    cairo_line_to(cr, 68, y);
  }
  Stroke(cr, 9);
}

void UiIconPainter::PaintPlay(cairo_t* cr) {
  cairo_move_to(cr, 28, 16);
  cairo_line_to(cr, 74, 44);
  cairo_line_to(cr, 28, 72);
  cairo_close_path(cr);
  UseWhite(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  // Keeping the path lets the stroke follow the same triangle, which rounds its corners and grows
  // it by 3 on each side.
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

void UiIconPainter::PaintSettings(cairo_t* cr) {
  // Eight teeth around a ring with a hole, drawn as one outline so the hole stays clear.
  constexpr int TEETH = 8;
  constexpr double OUTER = 36;
  constexpr double INNER = 27;
  for (int step = 0; step < TEETH * 4; ++step) {
    // Each tooth takes four steps, two outer and two inner. The half step back centres the first
    // tooth on angle 0, with its outer corners at -5.625 and +5.625 degrees.
    const double angle = (step - 0.5) * (2 * PI) / (TEETH * 4);
    const double radius = (step % 4 == 0 || step % 4 == 1) ? OUTER : INNER;
    const double x = 44 + radius * std::cos(angle);
    const double y = 44 + radius * std::sin(angle);
    if (step == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The circle runs against the outline's direction, so under the default winding rule the two
  // cancel and the hole stays empty.
  cairo_arc_negative(cr, 44, 44, 11, 2 * PI, 0);
  cairo_close_path(cr);
  Fill(cr);
}

void UiIconPainter::PaintStatistics(cairo_t* cr) {
  const double heights[] = {26, 46, 36, 60};
  for (int bar = 0; bar < 4; ++bar) {
    // The bars share a bottom at y = 74 and start 17 apart, which leaves gaps of 5.
    Shapes::RoundedRectangle(cr, 12 + bar * 17, 74 - heights[bar], 12, heights[bar], 3);
  }
  Fill(cr);
  Line(cr, 8, 80, 80, 80);
  Stroke(cr, 5);
}

void UiIconPainter::PaintClose(cairo_t* cr) {
  Line(cr, 22, 22, 66, 66);
  Line(cr, 66, 22, 22, 66);
  Stroke(cr, 10);
}

void UiIconPainter::PaintBack(cairo_t* cr) {
  cairo_move_to(cr, 56, 16);
  cairo_line_to(cr, 28, 44);
  cairo_line_to(cr, 56, 72);
  Stroke(cr, 10);
}

}  // namespace assetgen
