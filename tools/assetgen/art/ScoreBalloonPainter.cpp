#include "tools/assetgen/art/ScoreBalloonPainter.h"

#include <initializer_list>

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

struct BalloonPalette {
  Color top;
  Color bottom;
};

const Color WHITE{1, 1, 1, 1};
const Color INK{0, 0, 0, 1};

// The pill leaves a margin on every side for the shadow's blur, more below where the shadow falls.
constexpr double PILL_X = 14;
constexpr double PILL_Y = 11;
constexpr double PILL_WIDTH = ScoreBalloonPainter::WIDTH - 2 * PILL_X;
constexpr double PILL_HEIGHT = 80;
constexpr double PILL_RADIUS = PILL_HEIGHT / 2;
constexpr double SHADOW_DROP = 5;
constexpr double SHADOW_BLUR = 12;
constexpr double RIM_WIDTH = 2.5;

void AppendPill(cairo_t* cr, double inset, double drop = 0) {
  Shapes::RoundedRectangle(cr, PILL_X + inset, PILL_Y + drop + inset, PILL_WIDTH - 2 * inset,
                           PILL_HEIGHT - 2 * inset, PILL_RADIUS - inset);
}

struct GradientStop {
  double offset;
  Color color;
};

// The context keeps its own reference to the source, so the gradient can be let go at once.
void UseVerticalGradient(cairo_t* cr, double top, double bottom, std::initializer_list<GradientStop> stops) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  for (const GradientStop& stop : stops) stop.color.AddStop(gradient, stop.offset);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
}

// The shadow takes a deep shade of the body rather than grey, so it reads as coloured light on felt.
void PaintShadow(cairo_t* cr, const BalloonPalette& palette) {
  GlowPainter::Paint(
      cr, [](cairo_t* target) { AppendPill(target, 0, SHADOW_DROP); }, 0, SHADOW_BLUR,
      palette.bottom.MixedWith(INK, 0.75).WithAlpha(0.5));
}

void PaintBody(cairo_t* cr, const BalloonPalette& palette) {
  AppendPill(cr, 0);
  UseVerticalGradient(cr, PILL_Y, PILL_Y + PILL_HEIGHT, {{0, palette.top}, {1, palette.bottom}});
  cairo_fill(cr);
}

// A band of light across the top, inset from the round ends and faded out before the middle, where
// the digits sit.
void PaintGloss(cairo_t* cr) {
  const double inset = 0.35 * PILL_RADIUS;
  const double top = PILL_Y + RIM_WIDTH + 1.5;
  const double height = 0.45 * PILL_HEIGHT;
  Shapes::RoundedRectangle(cr, PILL_X + inset, top, PILL_WIDTH - 2 * inset, height, height / 2);
  UseVerticalGradient(cr, top, top + height,
                      {{0, WHITE.WithAlpha(0.3)}, {0.6, WHITE.WithAlpha(0.08)}, {1, WHITE.WithAlpha(0)}});
  cairo_fill(cr);
}

void PaintRim(cairo_t* cr, const BalloonPalette& palette) {
  AppendPill(cr, RIM_WIDTH / 2);
  cairo_set_line_width(cr, RIM_WIDTH);
  UseVerticalGradient(cr, PILL_Y, PILL_Y + PILL_HEIGHT,
                      {{0, palette.top.MixedWith(WHITE, 0.6).WithAlpha(0.95)},
                       {1, palette.bottom.MixedWith(WHITE, 0.2).WithAlpha(0.55)}});
  cairo_stroke(cr);
}

void PaintBalloon(cairo_t* cr, const BalloonPalette& palette) {
  PaintShadow(cr, palette);
  PaintBody(cr, palette);
  PaintGloss(cr);
  PaintRim(cr, palette);
}

}  // namespace

void ScoreBalloonPainter::PaintAdd(cairo_t* cr) {
  PaintBalloon(cr, {Color::FromHex(0x2fbf71), Color::FromHex(0x1e9e8a)});
}

void ScoreBalloonPainter::PaintSubtract(cairo_t* cr) {
  PaintBalloon(cr, {Color::FromHex(0xff6b5a), Color::FromHex(0xd63a3a)});
}

}  // namespace assetgen
