#include "tools/assetgen/art/SpotPainter.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/art/BrassFinish.h"
#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/TextPainter.h"

namespace assetgen {

namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;
constexpr double PI = std::numbers::pi;
const Color SOFT_WHITE{1, 1, 1, 0.35};
const Color MARK{1, 1, 1, 0.2};

void AppendCardOutline(cairo_t* cr, double x, double y, double inset) {
  Shapes::RoundedRectangle(cr, x + inset, y + inset, W - 2 * inset, H - 2 * inset,
                           CARD_CORNER_RADIUS - inset / 2);
}

}  // namespace

void SpotPainter::PaintEmpty(cairo_t* cr) {
  constexpr double LINE = 5;
  AppendCardOutline(cr, 0, 0, LINE / 2 + 1);
  Color{1, 1, 1, 0.06}.Use(cr);
  cairo_fill_preserve(cr);
  SOFT_WHITE.Use(cr);
  cairo_set_line_width(cr, LINE);
  cairo_stroke(cr);
}

void SpotPainter::PaintFoundation(cairo_t* cr, const FontLibrary& fonts) {
  PaintEmpty(cr);
  const double cap = 0.3 * H;
  TextPainter(cr, fonts.Face(FontId::SANS_BOLD)).AppendCentred("A", cap, W / 2, H / 2 + cap / 2, W);
  MARK.Use(cr);
  cairo_fill(cr);
}

void SpotPainter::PaintStock(cairo_t* cr) {
  PaintEmpty(cr);
  // Nearly a full clockwise turn ending in an arrowhead: tap to turn the waste over. Drawn opaque in
  // a group and then faded as one, so the head and the arc do not double up where they meet.
  const double radius = 0.2 * W;
  const double width = 0.07 * W;
  const double start = -PI / 2 + 0.5;
  const double end = start + 2 * PI - 1.25;
  cairo_push_group(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, W / 2, H / 2, radius, start, end);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);

  cairo_save(cr);
  cairo_translate(cr, W / 2 + radius * std::cos(end), H / 2 + radius * std::sin(end));
  cairo_rotate(cr, end + PI / 2);
  cairo_move_to(cr, 1.3 * width, 0);
  cairo_line_to(cr, 0, -1.2 * width);
  cairo_line_to(cr, 0, 1.2 * width);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, MARK.a);
}

void SpotPainter::PaintHighlight(cairo_t* cr) {
  const double x = (HIGHLIGHT_WIDTH - W) / 2;
  const double y = (HIGHLIGHT_HEIGHT - H) / 2;
  const Color warm = Color::FromHex(0xffe7a3);
  const auto outline = [&](cairo_t* target) { AppendCardOutline(target, x, y, 0); };
  GlowPainter::Paint(cr, outline, 10, 22, warm.WithAlpha(0.85));
  GlowPainter::Paint(cr, outline, 5, 6, Color::FromHex(0xfff6dc).WithAlpha(0.9));
  outline(cr);
  Color::FromHex(0xfffaf0).Use(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void SpotPainter::PaintSelector(cairo_t* cr) {
  const auto outline = [](cairo_t* target) { AppendCardOutline(target, 0, 0, 9); };
  // Brass with a warm glow around it, so that it reads over the table's dimming: a dark edge under the
  // metal and a pale line along it, as on the interface's other brass.
  GlowPainter::Paint(cr, outline, 9, 10, Color::FromHex(0xffc94a).WithAlpha(0.95));
  const auto stroke = [&](Color color, double width) {
    outline(cr);
    color.Use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  stroke(BrassFinish::EDGE, 8);
  stroke(BrassFinish::BRASS, 5.5);
  stroke(Color::FromHex(0xfbe7a8), 1.5);
}

}  // namespace assetgen
