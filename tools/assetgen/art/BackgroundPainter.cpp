/*
 * Draws a table background in two stages: a square tile shaded pixel by pixel from seeded noise,
 * then a small preview that samples the finished tile and darkens its edges. The texture selects
 * the painter; felt and leather multiply the base colour by a brightness factor near 1, and felt
 * adds vector fibres on top. The star field leaves its tile clear and computes a sky with stars
 * for the preview instead. Pixel fills replace whatever the canvas held, so they come before any
 * cairo drawing.
 */
#include "tools/assetgen/art/BackgroundPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>

#include "tools/assetgen/art/CellularNoise.h"
#include "tools/assetgen/art/DeterministicRandom.h"
#include "tools/assetgen/art/TileableNoise.h"

namespace assetgen {

namespace {

// A double, so that dividing an int pixel position by it keeps the fraction; int division would
// give 0 across the whole tile.
constexpr double TILE = BackgroundPainter::TILE_SIZE;
constexpr double PI = std::numbers::pi;

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Cairo's 32-bit ARGB format stores channels already multiplied by alpha. The clamp also catches
// shades that brightening pushed past 1. Red 0.5 at alpha 0.5 gives 0.25 * 255 = 63.75, stored as
// 64.
std::uint32_t PremultipliedPixel(const Color& color) {
  const auto channel = [&](double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value * color.a, 0.0, 1.0) * 255));
  };
  const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(std::clamp(color.a, 0.0, 1.0) * 255));
  return alpha << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

// Sets every pixel of the context's target from its pixel position.
template <class Shade>
void FillPixels(cairo_t* cr, const Shade& shade) {
  cairo_surface_t* surface = cairo_get_target(cr);
  // Cairo has to finish pending drawing before the memory is written directly, and has to be told
  // afterwards that it changed. These writes bypass the context's clip, transform and operator,
  // and they need an image surface with 32-bit pixels.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may include padding, so the row is found on the byte pointer
    // before the cast.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = PremultipliedPixel(shade(x, y));
  }
  cairo_surface_mark_dirty(surface);
}

Color Scaled(const Color& color, double factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Calls `draw` at every offset by a whole tile that brings a mark of radius `reach` at (x, y) into
// view, so marks that cross an edge continue on the opposite side.
void ForEachWrappedCopy(double x, double y, double reach, const std::function<void(double, double)>& draw) {
  for (const double dy : {-TILE, 0.0, TILE}) {
    for (const double dx : {-TILE, 0.0, TILE}) {
      const double cx = x + dx;
      const double cy = y + dy;
      // A mark at (1020, 500) with reach 9 is drawn there and again at (-4, 500), whose right side
      // reaches x = 5. Near a corner four copies pass this test.
      if (cx + reach < 0 || cx - reach > TILE || cy + reach < 0 || cy - reach > TILE) continue;
      draw(cx, cy);
    }
  }
}

}  // namespace

// Keeps a reference to the style, which must outlive the painter.
BackgroundPainter::BackgroundPainter(const BackgroundStyle& style) : style_(style) {}

void BackgroundPainter::PaintTile(cairo_t* cr) const {
  switch (style_.texture) {
    case BackgroundTexture::FELT:
      PaintFelt(cr);
      break;
    case BackgroundTexture::LEATHER:
      PaintLeather(cr);
      break;
    case BackgroundTexture::STAR_FIELD:
      PaintStarField(cr);
      break;
  }
}

void BackgroundPainter::PaintFelt(cairo_t* cr) const {
  const TileableNoise mottle(6, 4, style_.seed);
  FillPixels(cr, [&](int x, int y) {
    // Noise from 0 to 1 becomes a brightness change of at most 8 percent either way, and the grain
    // below adds at most 3.5 percent. Centring both on zero keeps the average tone at the base
    // colour.
    const double cloud = (mottle.At(x / TILE, y / TILE) - 0.5) * 0.16;
    const double grain = (DeterministicRandom::HashUnit(style_.seed, x, y) - 0.5) * 0.07;
    return Scaled(style_.base, 1 + cloud + grain);
  });
  PaintFibres(cr);
}

void BackgroundPainter::PaintFibres(cairo_t* cr) const {
  // The draws below run in a fixed order, so adding, removing or swapping one changes the fibres
  // that follow.
  DeterministicRandom random(style_.seed * 7919);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 16000; ++i) {
    const double x = random.Between(0, TILE);
    const double y = random.Between(0, TILE);
    const double length = random.Between(3, 9);
    const double angle = random.Between(0, 2 * PI);
    const double bend = random.Between(-0.6, 0.6);
    const double width = random.Between(0.5, 1.0);
    const bool bright = random.NextUnit() < 0.45;
    const double alpha = random.Between(0.025, 0.065);
    // The random values are drawn before this call, so the wrapped copies of a fibre match exactly
    // and meet across the edge. The callback only adds to the path; one stroke after it paints all
    // copies.
    ForEachWrappedCopy(x, y, length, [&](double cx, double cy) {
      const double ex = cx + length * std::cos(angle);
      const double ey = cy + length * std::sin(angle);
      // The control point is the fibre's middle pushed sideways. Used twice in the cubic, it pulls
      // the curve three quarters of the way: length 9 and bend 0.6 push it 2.16 pixels, and the
      // fibre bows by 1.62.
      const double mx = (cx + ex) / 2 + bend * length * 0.4 * -std::sin(angle);
      const double my = (cy + ey) / 2 + bend * length * 0.4 * std::cos(angle);
      cairo_move_to(cr, cx, cy);
      cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    });
    (bright ? Color{1, 1, 1, alpha} : Color{0, 0, 0, alpha * 1.2}).Use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

void BackgroundPainter::PaintLeather(cairo_t* cr) const {
  const CellularNoise pebbles(120, style_.seed);
  const TileableNoise mottle(4, 4, style_.seed + 1);
  FillPixels(cr, [&](int x, int y) {
    const double u = x / TILE;
    const double v = y / TILE;
    // Zero on the line between two pebbles and larger towards a pebble's middle, in units of one
    // cell, which is 1024 / 120 or about 8.5 pixels wide.
    const double border = pebbles.BorderDistance(u, v);
    // Creases darken by up to 13 percent and crowns lighten by up to 5. At border 0.09 the crease
    // is half strength and takes off 6.5 percent; from 0.18 on it is gone, while the crown has
    // begun at 0.15.
    const double crease = 1 - SmoothStep(0.0, 0.18, border);
    const double crown = SmoothStep(0.15, 0.55, border);
    const double cloud = (mottle.At(u, v) - 0.5) * 0.22;
    const double grain = (DeterministicRandom::HashUnit(style_.seed, x, y) - 0.5) * 0.05;
    return Scaled(style_.base, 1 - 0.13 * crease + 0.05 * crown + cloud + grain);
  });
}

void BackgroundPainter::PaintStarField(cairo_t* cr) {
  // Nothing at all: the game draws this sky itself behind the table, turning, and it must show through.
  cairo_save(cr);
  // CLEAR zeroes the pixels including alpha, where painting a transparent colour with the default
  // operator would leave earlier content. The save and restore keep the operator from reaching
  // later drawing.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

void BackgroundPainter::PaintSkyPreview(cairo_t* cr) const {
  // The game's sky shader in a still, in its default palette (engine/render/ShaderProperties.cpp): a
  // nebula of wisps bent by their own coarse noise, faint dust, middle stars and a few bright ones with a
  // soft glow.
  const Color top = style_.base;
  const Color bottom = Color::FromHex(0x090513);
  const Color haze = Color::FromHex(0x294db8, 0.34);
  const Color cloud = Color::FromHex(0x6b33b8, 0.32);
  const Color core = Color::FromHex(0xe64dad, 0.28);
  const TileableNoise coarse(3, 1, style_.seed);
  const TileableNoise fine(6, 3, style_.seed + 1);
  const TileableNoise hue(2, 2, style_.seed + 2);
  constexpr double HEIGHT = PREVIEW_HEIGHT;
  FillPixels(cr, [&](int x, int y) {
    // Both axes are divided by the height, so the noise keeps its proportions: u ends near 0.5 on
    // the narrow canvas while v runs to nearly 1.
    const double u = x / HEIGHT;
    const double v = y / HEIGHT;
    const double bend = coarse.At(u, v) - 0.5;
    // Summed octaves crowd around one half; stretched, they spread as far as the shader's noise does.
    const double density =
        0.5 + 1.7 * (0.5 * coarse.At(u, v) + 0.5 * fine.At(u + 0.18 * bend, v - 0.18 * bend) - 0.5);
    const Color body = haze.MixedWith(cloud, SmoothStep(0.3, 0.7, hue.At(u, v)));
    const Color base = bottom.MixedWith(top, SmoothStep(0.1, 0.9, 1 - y / HEIGHT));
    // Where both noises give 0.5, density is 0.5, so the body colour has half its strength and the
    // core none. Where both give 0.7, density is 0.84: the body is full and the core almost so.
    const double thick = body.a * SmoothStep(0.25, 0.75, density);
    const double dense = core.a * SmoothStep(0.62, 0.86, density) * hue.At(u, v);
    // Light is added to the base rather than blended over it; sums above 1 are clamped when the
    // pixel is packed.
    return Color{base.r + body.r * thick + core.r * dense, base.g + body.g * thick + core.g * dense,
                 base.b + body.b * thick + core.b * dense, 1};
  });
  PaintPreviewStars(cr);
}

void BackgroundPainter::PaintPreviewStars(cairo_t* cr) const {
  DeterministicRandom random(style_.seed * 104729);
  const Color cool = Color::FromHex(0xb8d1ff);
  const Color warm = Color::FromHex(0xffe0c2);
  // Paints one star at a random place and returns its centre, so that a glow can be laid around
  // it. The fill also clears the path for the next arc.
  const auto dot = [&](double radius, double alpha) {
    const double x = random.Between(0, PREVIEW_WIDTH);
    const double y = random.Between(0, PREVIEW_HEIGHT);
    const Color tint = cool.MixedWith(warm, random.NextUnit());
    cairo_arc(cr, x, y, radius, 0, 2 * PI);
    tint.WithAlpha(alpha).Use(cr);
    cairo_fill(cr);
    return std::pair{x, y};
  };
  for (int i = 0; i < 420; ++i) dot(random.Between(0.35, 0.6), random.Between(0.12, 0.35));
  for (int i = 0; i < 90; ++i) dot(random.Between(0.5, 0.85), random.Between(0.45, 1.0));
  for (int i = 0; i < 6; ++i) {
    const double reach = random.Between(5, 8);
    const auto [x, y] = dot(random.Between(0.9, 1.3), 1.0);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, reach);
    // The glow fades to nothing exactly at the radius of the arc filled below, so the disc shows
    // no rim.
    Color{0.85, 0.9, 1, 0.35}.AddStop(glow, 0);
    Color{0.85, 0.9, 1, 0.12}.AddStop(glow, 0.4);
    Color{0.85, 0.9, 1, 0}.AddStop(glow, 1);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, reach, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
}

void BackgroundPainter::PaintPreview(cairo_t* cr, cairo_surface_t* tile) const {
  if (style_.texture == BackgroundTexture::STAR_FIELD) {
    PaintSkyPreview(cr);
  } else {
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_matrix_t fromPreview;
    // A pattern matrix maps canvas to pattern, so scaling by 2 shrinks the tile to half size. The
    // 256 x 512 preview shows a 512 x 1024 piece, the tile's left half.
    cairo_matrix_init_scale(&fromPreview, 2, 2);
    cairo_pattern_set_matrix(pattern, &fromPreview);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
  }

  // Clear within 102 pixels of the centre, then darker outwards. A corner, 286 pixels away, lies
  // about 85 percent along the gradient and gets roughly 0.43 black.
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(PREVIEW_WIDTH / 2.0, PREVIEW_HEIGHT / 2.0, 0.2 * PREVIEW_HEIGHT,
                                  PREVIEW_WIDTH / 2.0, PREVIEW_HEIGHT / 2.0, 0.62 * PREVIEW_HEIGHT);
  Color{0, 0, 0, 0}.AddStop(vignette, 0);
  Color{0, 0, 0, 0.5}.AddStop(vignette, 1);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

}  // namespace assetgen
