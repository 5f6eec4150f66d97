/*
 * Paints two brass-toned HUD pictures, a soft elliptical light and a round badge, each from its
 * own entry point and with no state shared between them.
 */
#include "tools/assetgen/art/HudAccentPainter.h"

#include "tools/assetgen/art/BrassFinish.h"
#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

const Color GLOW = Color::FromHex(0xFFD36E);

}  // namespace

void HudAccentPainter::PaintScoreGlow(cairo_t* cr) {
  // A radial gradient stretched into the glow's ellipse, fading smoothly so no rim shows on the strip.
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_matrix_t toUnit;
  cairo_matrix_init_scale(&toUnit, 2.0 / SCORE_GLOW_WIDTH, 2.0 / SCORE_GLOW_HEIGHT);
  // Cairo applies this translation before the scale: (320, 80) becomes (160, 0) and then (1, 0), a
  // point on the gradient's outer circle.
  cairo_matrix_translate(&toUnit, -SCORE_GLOW_WIDTH / 2.0, -SCORE_GLOW_HEIGHT / 2.0);
  cairo_pattern_set_matrix(glow, &toUnit);
  constexpr int STOPS = 10;
  for (int i = 0; i <= STOPS; ++i) {
    const double t = static_cast<double>(i) / STOPS;
    const double fade = 1.0 - t * t * (3 - 2 * t);
    GLOW.WithAlpha(0.7 * fade * fade).AddStop(glow, t);
  }
  cairo_set_source(cr, glow);
  cairo_pattern_destroy(glow);
  cairo_paint(cr);
}

void HudAccentPainter::PaintBadge(cairo_t* cr) {
  constexpr double CENTRE = BADGE_SIZE / 2.0;
  constexpr double RIM = 3;  // 1.5 at the design size
  // 52 - 1 - 3 = 48, which leaves room for the rim and one more unit before the picture's edge.
  constexpr double RADIUS = CENTRE - 1 - RIM;
  BrassFinish::Paint(
      cr, [](cairo_t* target) { Shapes::Ellipse(target, CENTRE, CENTRE, RADIUS, RADIUS); }, CENTRE - RADIUS,
      CENTRE + RADIUS, RIM);
}

}  // namespace assetgen
