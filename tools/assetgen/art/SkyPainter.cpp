#include "tools/assetgen/art/SkyPainter.h"

#include <cmath>

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/DeterministicRandom.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

const Color WHITE{1, 1, 1, 1};

constexpr int STAR_COUNT = 170;
constexpr int BRIGHT_STAR_COUNT = 9;
constexpr std::uint64_t STARS_SEED = 0x57A25EEDull;

// A star's cross of light: two thin diamonds, long and faint, over its core.
void AppendTwinkle(cairo_t* cr, double x, double y, double reach) {
  Shapes::Diamond(cr, x, y, reach, reach * 0.09);
  Shapes::Diamond(cr, x, y, reach * 0.09, reach);
}

}  // namespace

void SkyPainter::PaintSky(cairo_t* cr) {
  // The grey eases in, so the sky stays light over the roofs and deepens only high up.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, SkyPainter::SKY_HEIGHT);
  constexpr int STOPS = 8;
  for (int i = 0; i <= STOPS; ++i) {
    const double t = static_cast<double>(i) / STOPS;  // 0 at the top
    const double grey = 1.0 - 0.28 * std::pow(1.0 - t, 1.6);
    Color{grey, grey, grey, 1}.AddStop(sky, t);
  }
  cairo_set_source(cr, sky);
  cairo_pattern_destroy(sky);
  cairo_paint(cr);
}

void SkyPainter::PaintGlow(cairo_t* cr) {
  // A radial gradient squashed into a wide ellipse whose centre sits on the bottom edge.
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_matrix_t toUnit;
  cairo_matrix_init_scale(&toUnit, 1.0 / (0.95 * GLOW_WIDTH), 1.0 / GLOW_HEIGHT);
  cairo_matrix_translate(&toUnit, -GLOW_WIDTH / 2.0, -GLOW_HEIGHT);
  cairo_pattern_set_matrix(glow, &toUnit);
  constexpr int STOPS = 10;
  for (int i = 0; i <= STOPS; ++i) {
    const double t = static_cast<double>(i) / STOPS;
    // Smooth at both ends: no visible rim where the light stops.
    const double fade = 1.0 - t * t * (3 - 2 * t);
    WHITE.WithAlpha(0.95 * fade).AddStop(glow, t);
  }
  cairo_set_source(cr, glow);
  cairo_pattern_destroy(glow);
  cairo_paint(cr);
}

void SkyPainter::PaintStars(cairo_t* cr) {
  DeterministicRandom random(STARS_SEED);
  for (int i = 0; i < STAR_COUNT; ++i) {
    const double x = random.Between(4, STARS_WIDTH - 4);
    // Squaring the unit pushes stars towards the top of the field.
    const double down = random.NextUnit();
    const double y = 4 + down * down * (STARS_HEIGHT - 8);
    const double radius = random.Between(0.7, 1.9);
    const double alpha = random.Between(0.35, 0.95) * (1 - 0.5 * down);
    // A few are faintly warm or cold, as real stars are.
    const double hue = random.Between(-1, 1);
    const Color tint{1 - 0.08 * std::max(0.0, -hue), 0.97, 1 - 0.12 * std::max(0.0, hue), alpha};
    Shapes::Ellipse(cr, x, y, radius, radius);
    tint.Use(cr);
    cairo_fill(cr);
  }
  for (int i = 0; i < BRIGHT_STAR_COUNT; ++i) {
    const double x = random.Between(40, STARS_WIDTH - 40);
    const double y = random.Between(40, 0.6 * STARS_HEIGHT);
    const double reach = random.Between(9, 16);
    GlowPainter::Paint(
        cr, [&](cairo_t* mask) { Shapes::Ellipse(mask, x, y, 3.5, 3.5); }, 0, 10, WHITE.WithAlpha(0.8));
    AppendTwinkle(cr, x, y, reach);
    WHITE.WithAlpha(0.7).Use(cr);
    cairo_fill(cr);
    Shapes::Ellipse(cr, x, y, 2.2, 2.2);
    WHITE.Use(cr);
    cairo_fill(cr);
  }
}

}  // namespace assetgen
