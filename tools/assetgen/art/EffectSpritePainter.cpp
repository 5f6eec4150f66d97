/*
 * Paints white sprites whose shape lies entirely in their alpha. Shine and ember are built from
 * one radial falloff, the glint from two crossed linear gradients inside the card's outline, and
 * the selection from a blurred outline with a sharp one stroked over it. The painters keep no
 * state between calls and draw in sprite pixels from the origin.
 */
#include "tools/assetgen/art/EffectSpritePainter.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

constexpr double PI = std::numbers::pi;

// A radial falloff close to a Gaussian: bright core, long soft tail.
void PaintRadialGlow(cairo_t* cr, double cx, double cy, double radius) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    // The factor (1 - t) brings the alpha to exactly 0 at the rim, where the exponential alone
    // would still leave about 0.011 and show an edge. Halfway out the alpha is about 0.16.
    Color{1, 1, 1, std::exp(-t * t * 4.5) * (1 - t)}.AddStop(glow, t);
  }
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

void EffectSpritePainter::PaintGlint(cairo_t* cr) {
  constexpr double W = CARD_WIDTH;
  constexpr double H = CARD_HEIGHT;
  cairo_save(cr);
  Shapes::RoundedRectangle(cr, 0, 0, W, H, CARD_CORNER_RADIUS);
  // Clipping before the rotation keeps the card's outline upright while only the streak tilts.
  cairo_clip(cr);
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, -PI / 5);
  // Across the streak a soft band with a brighter core; along it, a fade towards both ends.
  const double halfWidth = 0.2 * W;
  const double halfLength = 0.45 * std::hypot(W, H);
  cairo_pattern_t* across = cairo_pattern_create_linear(0, -halfWidth, 0, halfWidth);
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0;
    // Distance from the streak's centre line, 0 in the middle and 1 at both edges, so the alpha
    // peaks at 0.55 + 0.4 = 0.95.
    const double d = std::abs(2 * t - 1);
    Color{1, 1, 1, 0.55 * std::exp(-d * d * 5) + 0.4 * std::exp(-d * d * 40)}.AddStop(across, t);
  }
  cairo_pattern_t* along = cairo_pattern_create_linear(-halfLength, 0, halfLength, 0);
  Color{1, 1, 1, 0}.AddStop(along, 0);
  Color{1, 1, 1, 1}.AddStop(along, 0.5);
  Color{1, 1, 1, 0}.AddStop(along, 1);
  cairo_set_source(cr, across);
  cairo_rectangle(cr, -halfLength, -halfWidth, 2 * halfLength, 2 * halfWidth);
  cairo_clip(cr);
  // Masking multiplies the two alphas, which one linear gradient could not do: the streak fades
  // both across and along.
  cairo_mask(cr, along);
  cairo_pattern_destroy(along);
  cairo_pattern_destroy(across);
  cairo_restore(cr);
}

void EffectSpritePainter::PaintShine(cairo_t* cr) {
  PaintRadialGlow(cr, SHINE_SIZE / 2.0, SHINE_SIZE / 2.0, SHINE_SIZE / 2.0);
}

void EffectSpritePainter::PaintEmber(cairo_t* cr) {
  PaintRadialGlow(cr, EMBER_SIZE / 2.0, EMBER_SIZE / 2.0, EMBER_SIZE / 2.0);
  // A second, smaller glow on top gives a hot core of radius 12.8 inside the 32 pixel halo.
  PaintRadialGlow(cr, EMBER_SIZE / 2.0, EMBER_SIZE / 2.0, EMBER_SIZE / 5.0);
}

void EffectSpritePainter::PaintSelection(cairo_t* cr) {
  const double x = (SELECTION_WIDTH - CARD_WIDTH) / 2.0;
  const double y = (SELECTION_HEIGHT - CARD_HEIGHT) / 2.0;
  const auto outline = [&](cairo_t* target) {
    Shapes::RoundedRectangle(target, x, y, CARD_WIDTH, CARD_HEIGHT, CARD_CORNER_RADIUS);
  };
  GlowPainter::Paint(cr, outline, 14, 24, Color{1, 1, 1, 0.9});
  // The glow took its path on a separate mask context, so the outline has to be appended again
  // here.
  outline(cr);
  Color{1, 1, 1, 1}.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace assetgen
