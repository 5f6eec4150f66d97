/*
 * Paints a card back from the bottom up: paper, clipped pattern panel, double frame, emblem and
 * finally the outer edge. Later layers cover earlier ones, so the order of the calls matters.
 * Sizes derive from the card's width, and the colours come from the style, apart from the fixed
 * grey edge.
 */
#include "tools/assetgen/art/CardBackPainter.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/art/BackPatternPainter.h"
#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;
// 0.05 * 420 = 21 pixels, which leaves a panel of 378 x 546 with a corner radius of 25.2 - 10.5 =
// 14.7.
constexpr double MARGIN = 0.05 * W;
constexpr double PANEL_RADIUS = CARD_CORNER_RADIUS - MARGIN / 2;
constexpr double PI = std::numbers::pi;
// The same soft grey edge as the faces, so that backs and faces line up in a pile.
constexpr Color EDGE = Color::FromHex(0xb9b3a6);

}  // namespace

// Keeps a reference to the style, which must outlive the painter.
CardBackPainter::CardBackPainter(const CardBackStyle& style) : style_(style) {}

void CardBackPainter::Paint(cairo_t* cr) const {
  Shapes::RoundedRectangle(cr, 0, 0, W, H, CARD_CORNER_RADIUS);
  style_.margin.Use(cr);
  cairo_fill(cr);

  cairo_save(cr);
  Shapes::RoundedRectangle(cr, MARGIN, MARGIN, W - 2 * MARGIN, H - 2 * MARGIN, PANEL_RADIUS);
  // The clip keeps the pattern inside the rounded panel, and the shift lets the pattern painter
  // work from its own origin. The restore drops both before the frame is drawn in card
  // coordinates.
  cairo_clip(cr);
  cairo_translate(cr, MARGIN, MARGIN);
  BackPatternPainter(style_, W - 2 * MARGIN, H - 2 * MARGIN).Paint(cr);
  cairo_restore(cr);

  // A double frame inside the panel's edge holds the pattern together.
  constexpr double FRAME = MARGIN + 8;
  Shapes::RoundedRectangle(cr, FRAME, FRAME, W - 2 * FRAME, H - 2 * FRAME, PANEL_RADIUS - 6);
  style_.margin.WithAlpha(0.9).Use(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Moving in by 5 on each side takes 10 off the size, so both frames stay centred: the inner one
  // runs from 34 to 386 across the 420 pixel card.
  Shapes::RoundedRectangle(cr, FRAME + 5, FRAME + 5, W - 2 * FRAME - 10, H - 2 * FRAME - 10,
                           PANEL_RADIUS - 9);
  style_.accent.WithAlpha(0.85).Use(cr);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);

  PaintEmblem(cr, W / 2, H / 2);

  // A 2 pixel line centred 1 pixel inside the card covers exactly the outermost 2 pixels, so none
  // of its width is lost beyond the canvas.
  Shapes::RoundedRectangle(cr, 1, 1, W - 2, H - 2, CARD_CORNER_RADIUS - 1);
  EDGE.Use(cr);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void CardBackPainter::PaintEmblem(cairo_t* cr, double cx, double cy) const {
  switch (style_.emblem) {
    case BackEmblem::STAR_MEDALLION:
      PaintStarMedallion(cr, cx, cy);
      break;
    case BackEmblem::DECO_DIAMOND:
      PaintDecoDiamond(cr, cx, cy);
      break;
    case BackEmblem::FLOWER:
      PaintFlowerEmblem(cr, cx, cy);
      break;
    case BackEmblem::NONE:
      break;
  }
}

void CardBackPainter::PaintStarMedallion(cairo_t* cr, double cx, double cy) const {
  const double radius = 0.2 * W;
  // This disc is 7 pixels larger than the medallion and leaves a ring of margin colour that
  // separates it from the pattern.
  Shapes::Ellipse(cr, cx, cy, radius + 7, radius + 7);
  style_.margin.Use(cr);
  cairo_fill(cr);
  Shapes::Ellipse(cr, cx, cy, radius, radius);
  style_.ground.Use(cr);
  cairo_fill_preserve(cr);
  style_.accent.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A ring of beads inside the rim.
  for (int i = 0; i < 24; ++i) {
    const double angle = i * 2 * PI / 24;
    // The beads collect in one path and are filled together after the loop. They sit on a circle
    // of radius 73, about 19 pixels apart and 5.6 wide, so they do not touch.
    Shapes::Ellipse(cr, cx + (radius - 11) * std::cos(angle), cy + (radius - 11) * std::sin(angle), 2.8, 2.8);
  }
  style_.accent.Use(cr);
  cairo_fill(cr);
  Shapes::Star(cr, cx, cy, 8, radius * 0.66, radius * 0.3, 0);
  style_.accent.Use(cr);
  cairo_fill(cr);
  // The turn of PI / 8 is half the 45 degree step between eight points, which places this star's
  // points between those of the larger one.
  Shapes::Star(cr, cx, cy, 8, radius * 0.46, radius * 0.2, PI / 8);
  style_.light.Use(cr);
  cairo_fill(cr);
  Shapes::Ellipse(cr, cx, cy, radius * 0.13, radius * 0.13);
  style_.margin.Use(cr);
  cairo_fill(cr);
}

void CardBackPainter::PaintDecoDiamond(cairo_t* cr, double cx, double cy) const {
  const double half = 0.22 * W;
  // Largest first, so that each smaller diamond stays visible on top. The outer one is plain
  // ground colour; the mix with the light colour is 0.25 at scale 0.8 and 0.5 at scale 0.6.
  for (const double scale : {1.0, 0.8, 0.6}) {
    Shapes::Diamond(cr, cx, cy, half * scale, half * scale * 1.4);
    (scale == 1.0 ? style_.ground : style_.ground.MixedWith(style_.light, 0.5 * (1 - scale) / 0.4)).Use(cr);
    cairo_fill_preserve(cr);
    style_.accent.Use(cr);
    cairo_set_line_width(cr, scale == 1.0 ? 3 : 1.6);
    cairo_stroke(cr);
  }
  // Sunburst rays from the centre, as on a deco doorway.
  for (int i = 0; i < 16; ++i) {
    const double angle = i * 2 * PI / 16;
    cairo_move_to(cr, cx + 0.1 * half * std::cos(angle), cy + 0.1 * half * 1.4 * std::sin(angle));
    // The ray tips lie on an ellipse of 0.42, just inside the 0.6 diamond: on the diagonals 0.42 *
    // (cos + sin) is about 0.594.
    cairo_line_to(cr, cx + 0.42 * half * std::cos(angle), cy + 0.42 * half * 1.4 * std::sin(angle));
  }
  style_.accent.Use(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  Shapes::Diamond(cr, cx, cy, 0.1 * half, 0.14 * half);
  // Stroking cleared the rays' path but not the source, so the centre is filled in the accent
  // colour too.
  cairo_fill(cr);
}

void CardBackPainter::PaintFlowerEmblem(cairo_t* cr, double cx, double cy) const {
  const double radius = 0.19 * W;
  Shapes::Ellipse(cr, cx, cy, radius, radius);
  style_.ground.Use(cr);
  cairo_fill_preserve(cr);
  style_.margin.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int ring = 0; ring < 2; ++ring) {
    const int petals = ring == 0 ? 10 : 6;
    const double reach = radius * (ring == 0 ? 0.62 : 0.36);
    for (int i = 0; i < petals; ++i) {
      // The inner ring is turned by half its petal step, 30 degrees for six petals.
      const double angle = i * 2 * PI / petals + ring * PI / petals;
      cairo_save(cr);
      cairo_translate(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
      cairo_rotate(cr, angle);
      Shapes::Ellipse(cr, 0, 0, radius * (ring == 0 ? 0.3 : 0.24), radius * (ring == 0 ? 0.13 : 0.12));
      // Cairo stores path points already transformed, so the petals keep their places after the
      // restore and the whole ring can be filled at once.
      cairo_restore(cr);
    }
    (ring == 0 ? style_.light : style_.margin).Use(cr);
    cairo_fill(cr);
  }
  Shapes::Ellipse(cr, cx, cy, radius * 0.16, radius * 0.16);
  style_.accent.Use(cr);
  cairo_fill(cr);
}

}  // namespace assetgen
