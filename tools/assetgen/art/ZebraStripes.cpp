/*
 * Adds wavy stripe outlines to the context's current path and leaves filling them to the caller.
 * One seeded generator supplies the numbers for all stripes in turn, so adding, removing or
 * reordering a draw changes the stripes after it. The path survives the final restore, because
 * Cairo's save and restore do not cover it.
 */
#include "tools/assetgen/art/ZebraStripes.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/DeterministicRandom.h"

namespace assetgen {

namespace {

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

void ZebraStripes::Append(cairo_t* cr, double width, double height, int stripes, double angle,
                          std::uint64_t seed) {
  DeterministicRandom random(seed);
  // The stripes are laid out across a square that covers the box at any angle.
  const double span = std::hypot(width, height);
  // A 300 by 400 box with 10 stripes has a span of 500 and a period of 50.
  const double period = span / stripes;
  constexpr double STEP = 3;
  cairo_save(cr);
  cairo_translate(cr, width / 2, height / 2);
  cairo_rotate(cr, angle);
  for (int i = 0; i < stripes; ++i) {
    const double baseline = -span / 2 + (i + 0.5) * period;
    const double wave = random.Between(0.12, 0.3) * period;
    const double waveFrequency = random.Between(1.5, 3.2) * 2 * 3.14159265 / span;
    const double wavePhase = random.Between(0, 6.283);
    const double swell = random.Between(0.25, 0.45);
    const double swellFrequency = random.Between(2.5, 5) * 2 * 3.14159265 / span;
    const double swellPhase = random.Between(0, 6.283);
    // Some stripes stop short and come to a point, as they do on the animal.
    const double start = random.NextUnit() < 0.35 ? random.Between(-0.5, 0.1) * span : -span;
    const double end = random.NextUnit() < 0.35 ? random.Between(-0.1, 0.5) * span : span;
    const double thickness = period * random.Between(0.36, 0.5);

    const auto centre = [&](double x) { return baseline + wave * std::sin(x * waveFrequency + wavePhase); };
    const auto half = [&](double x) {
      // The half width grows from zero over the first 18 % of the span and shrinks over the last.
      // Stripes that run from -span to span taper outside the box, so no point shows.
      const double taper = SmoothStep((x - start) / (0.18 * span)) * SmoothStep((end - x) / (0.18 * span));
      return thickness / 2 * (1 - swell + swell * std::sin(x * swellFrequency + swellPhase)) * taper;
    };
    cairo_new_sub_path(cr);
    for (double x = start; x <= end; x += STEP) cairo_line_to(cr, x, centre(x) - half(x));
    for (double x = end; x >= start; x -= STEP) cairo_line_to(cr, x, centre(x) + half(x));
    cairo_close_path(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen
