/*
 * Paints a shape as lit metal in three layers over one path: a dark edge, a vertical gradient
 * fill, and a thin bright line clipped to the inside. The shadow is a separate call, made first so
 * that it lies underneath.
 */
#include "tools/assetgen/art/BrassFinish.h"

#include "tools/assetgen/art/GlowPainter.h"

namespace assetgen {

namespace {

const Color HIGHLIGHT = Color::FromHex(0xFFF1C2);
const Color LIGHT = Color::FromHex(0xF2CF6E);
const Color DEEP = Color::FromHex(0xA7761F);
const Color SHADOW = Color::FromHex(0x120C04);

void UseLight(cairo_t* cr, double top, double bottom) {
  cairo_pattern_t* light = cairo_pattern_create_linear(0, top, 0, bottom);
  HIGHLIGHT.AddStop(light, 0);
  LIGHT.AddStop(light, 0.22);
  BrassFinish::BRASS.AddStop(light, 0.5);
  DEEP.AddStop(light, 0.78);
  BrassFinish::BRASS.MixedWith(DEEP, 0.3).AddStop(light, 1);
  cairo_set_source(cr, light);
  // The context holds its own reference to the source, so ours can go at once.
  cairo_pattern_destroy(light);
}

}  // namespace

void BrassFinish::Paint(cairo_t* cr, const std::function<void(cairo_t*)>& appendShape, double top,
                        double bottom, double edge) {
  cairo_save(cr);
  cairo_new_path(cr);
  appendShape(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke straddles the outline and the fill then covers its inner half: edge 3 strokes 6
  // pixels and leaves 3 outside.
  cairo_set_line_width(cr, 2 * edge);
  EDGE.Use(cr);
  cairo_stroke_preserve(cr);
  UseLight(cr, top, bottom);
  cairo_fill_preserve(cr);

  // The bright line: the shape's own outline, nudged down and kept inside the shape, shows only along
  // the edges that face up.
  cairo_clip(cr);
  const double nudge = 0.5 * edge + 0.75;
  cairo_translate(cr, 0, nudge);
  appendShape(cr);
  cairo_translate(cr, 0, -nudge);
  // Under the even-odd rule the huge rectangle turns the fill into everything outside the lowered
  // shape. Within the clip that leaves a sliver under the upper edges, 2.25 pixels deep for edge
  // 3.
  cairo_rectangle(cr, -1e4, -1e4, 2e4, 2e4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  HIGHLIGHT.WithAlpha(0.55).Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void BrassFinish::PaintShadow(cairo_t* cr, const std::function<void(cairo_t*)>& appendShape, double drop,
                              double blur, double alpha) {
  GlowPainter::Paint(
      cr,
      [&](cairo_t* mask) {
        cairo_translate(mask, 0, drop);
        appendShape(mask);
      },
      0, blur, SHADOW.WithAlpha(alpha));
}

}  // namespace assetgen
