/*
 * Draws an Ace's central pip, with a separate, richer design for spades. Both designs build up in
 * layers on the same spot, later paint covering earlier paint, so the order of the fills and
 * strokes decides what shows. Sizes are fractions of the card's height, while line widths are
 * fixed in canvas units.
 */
#include "tools/assetgen/art/AcePainter.h"

#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/SuitShapes.h"
#include "tools/assetgen/art/ZebraStripes.h"

namespace assetgen {

namespace {

constexpr double CX = CARD_WIDTH / 2.0;

}  // namespace

// The style is kept by reference and must outlive the painter.
AcePainter::AcePainter(const FaceStyle& style, double centreY) : style_(style), centreY_(centreY) {}

void AcePainter::Paint(cairo_t* cr, Suit suit) const {
  if (suit == Suit::SPADES) {
    PaintSignatureSpade(cr);
    return;
  }
  const double height = 0.25 * CARD_HEIGHT;
  SuitShapes::Append(cr, suit, CX, centreY_, height);
  style_.Ink(suit).Use(cr);
  cairo_fill(cr);
  if (style_.courtPattern != CourtPattern::ENGRAVED) return;
  // The inlay is the same pip at 86% size about the same centre, stroked in paper colour over the
  // ink.
  SuitShapes::Append(cr, suit, CX, centreY_, 0.86 * height);
  style_.paperTop.Use(cr);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void AcePainter::PaintSignatureSpade(cairo_t* cr) const {
  const double height = 0.34 * CARD_HEIGHT;
  const Color& ink = style_.blackInk;

  // A gold rim standing a little off the shape: a wide gold stroke, a narrower paper stroke over it,
  // then the spade itself.
  SuitShapes::Append(cr, Suit::SPADES, CX, centreY_, height);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  style_.gold.Use(cr);
  // Strokes straddle the outline: gold reaches 6.5 outside it and the paper stroke 3, which leaves
  // a gold band 3.5 wide. The ink fill then covers the inner halves of both, so the path is
  // preserved until that fill.
  cairo_set_line_width(cr, 13);
  cairo_stroke_preserve(cr);
  style_.paperTop.Use(cr);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  ink.Use(cr);
  cairo_fill(cr);

  if (style_.courtPattern == CourtPattern::ZEBRA) {
    cairo_save(cr);
    SuitShapes::Append(cr, Suit::SPADES, CX, centreY_, height * 0.9);
    // The clip is set before the origin moves to the corner of the square round the spade, since
    // the shape is placed in card coordinates. The restore below undoes both; otherwise the star
    // would be shifted and cut.
    cairo_clip(cr);
    cairo_translate(cr, CX - height / 2, centreY_ - height / 2);
    ZebraStripes::Append(cr, height, height, 10, 0.45, 0xACE5);
    style_.paperTop.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    SuitShapes::Append(cr, Suit::SPADES, CX, centreY_ - 0.01 * height, height * 0.82);
    style_.gold.Use(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }

  // The star sits in the body of the spade, above the stem.
  const double starY = centreY_ - 0.05 * height;
  // An ink disc wider than the star (0.15 against 0.12 of the height) blanks out the stripes or
  // inner line behind it.
  Shapes::Ellipse(cr, CX, starY, 0.15 * height, 0.15 * height);
  ink.Use(cr);
  cairo_fill_preserve(cr);
  style_.gold.Use(cr);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  Shapes::Star(cr, CX, starY, 8, 0.12 * height, 0.05 * height, 0);
  style_.gold.Use(cr);
  cairo_fill(cr);
  Shapes::Ellipse(cr, CX, starY, 0.028 * height, 0.028 * height);
  ink.Use(cr);
  cairo_fill(cr);
}

}  // namespace assetgen
