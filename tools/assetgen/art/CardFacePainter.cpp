/*
 * Paints a card face in layers inside a clip of the card's rounded outline: paper, then an ace, a
 * court panel or pips by rank, then the corner indices. The clip is dropped before the border goes
 * on last. Positions come from a layout computed once from the style. Random detail is seeded by
 * suit and rank, so a card looks the same each time it is painted.
 */
#include "tools/assetgen/art/CardFacePainter.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/art/AcePainter.h"
#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/CornerIndexPainter.h"
#include "tools/assetgen/art/CourtFigurePainter.h"
#include "tools/assetgen/art/CourtPanelPainter.h"
#include "tools/assetgen/art/DeterministicRandom.h"
#include "tools/assetgen/art/PipLayout.h"
#include "tools/assetgen/art/Rank.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/SuitShapes.h"

namespace assetgen {

namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;

// Suits are 16 apart, so cards get distinct seeds as long as ranks stay within 0 to 15: suit 2,
// rank 5 adds 37. The aged paper and the court panel's ground both start from this seed.
std::uint64_t CardSeed(Suit suit, int rank) { return 0x5EED00ull + static_cast<int>(suit) * 16 + rank; }

}  // namespace

// The style and fonts are held by reference and must outlive the painter; the layout is the
// painter's own.
CardFacePainter::CardFacePainter(const FaceStyle& style, const FontLibrary& fonts)
    : style_(style), layout_(FaceLayout::For(style)), fonts_(fonts) {}

void CardFacePainter::Paint(cairo_t* cr, Suit suit, int rank) const {
  cairo_save(cr);
  Shapes::RoundedRectangle(cr, 0, 0, W, H, CARD_CORNER_RADIUS);
  cairo_clip(cr);
  PaintPaper(cr, suit, rank);
  if (rank == ACE) {
    AcePainter(style_, layout_.aceCentreY).Paint(cr, suit);
  } else if (IsCourt(rank)) {
    PaintCourt(cr, suit, rank);
  } else {
    PaintPips(cr, suit, rank);
  }
  CornerIndexPainter(style_, layout_, fonts_).Paint(cr, suit, rank);
  // With the clip gone, the border's smoothed outer edge is not thinned a second time by the
  // clip's own smoothing.
  cairo_restore(cr);
  PaintBorder(cr);
}

void CardFacePainter::PaintPaper(cairo_t* cr, Suit suit, int rank) const {
  cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, 0, H);
  style_.paperTop.AddStop(paper, 0);
  style_.paperBottom.AddStop(paper, 1);
  cairo_set_source(cr, paper);
  cairo_paint(cr);
  cairo_pattern_destroy(paper);
  if (style_.paper != PaperFinish::AGED) return;

  // Aged stock: a darker rim and a scatter of fibres and flecks, different on every card.
  cairo_pattern_t* rim = cairo_pattern_create_radial(W / 2, H / 2, 0.3 * H, W / 2, H / 2, 0.62 * H);
  style_.paperBottom.WithAlpha(0).AddStop(rim, 0);
  style_.border.WithAlpha(0.28).AddStop(rim, 1);
  cairo_set_source(cr, rim);
  cairo_paint(cr);
  cairo_pattern_destroy(rim);
  DeterministicRandom random(CardSeed(suit, rank));
  for (int i = 0; i < 260; ++i) {
    const double x = random.Between(0, W);
    const double y = random.Between(0, H);
    const double length = random.Between(2, 9);
    // Half a turn covers every slant, since a line looks the same from either end.
    const double angle = random.Between(0, std::numbers::pi);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length * std::cos(angle), y + length * std::sin(angle));
    style_.border.WithAlpha(random.Between(0.06, 0.2)).Use(cr);
    cairo_set_line_width(cr, random.Between(0.6, 1.3));
    cairo_stroke(cr);
  }
  // The generator is passed on by reference and continues its sequence, so changing the number of
  // draws per fibre also moves the spots.
  PaintFoxing(cr, random);
}

void CardFacePainter::PaintFoxing(cairo_t* cr, DeterministicRandom& random) const {
  // The rust-brown spots old card stock gathers, faint enough never to compete with the ink.
  const Color spot = style_.border.MixedWith(style_.redInk, 0.35);
  // The cast drops the fraction, so a draw of 8.7 gives 8 spots.
  const int spots = static_cast<int>(random.Between(4, 9));
  for (int i = 0; i < spots; ++i) {
    const double x = random.Between(0, W);
    const double y = random.Between(0, H);
    const double radius = random.Between(4, 22);
    cairo_pattern_t* stain = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    spot.WithAlpha(random.Between(0.08, 0.16)).AddStop(stain, 0);
    // The stain falls to a faint 0.05 by 70 percent of its radius and to nothing at the rim.
    // Stains that cross the card's edge are cut by the clip set in Paint.
    spot.WithAlpha(0.05).AddStop(stain, 0.7);
    spot.WithAlpha(0).AddStop(stain, 1);
    cairo_set_source(cr, stain);
    Shapes::Ellipse(cr, x, y, radius, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(stain);
  }
}

void CardFacePainter::PaintBorder(cairo_t* cr) const {
  // Half the line's width, so that the stroke's outer side lies on the card's edge: a width of 4
  // gives an inset of 2 and covers 0 to 4. Reducing the corner radius by the same amount keeps the
  // curves parallel.
  const double inset = style_.borderWidth / 2;
  Shapes::RoundedRectangle(cr, inset, inset, W - 2 * inset, H - 2 * inset, CARD_CORNER_RADIUS - inset);
  style_.border.Use(cr);
  cairo_set_line_width(cr, style_.borderWidth);
  cairo_stroke(cr);
  // A second, fainter line inside softens the edge against the felt.
  const double soft = style_.borderWidth + 1.5;
  Shapes::RoundedRectangle(cr, soft, soft, W - 2 * soft, H - 2 * soft, CARD_CORNER_RADIUS - soft);
  style_.border.WithAlpha(0.3).Use(cr);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (style_.paper == PaperFinish::AGED) {
    const double frame = 9;
    Shapes::RoundedRectangle(cr, frame, frame, W - 2 * frame, H - 2 * frame, CARD_CORNER_RADIUS - frame / 2);
    style_.border.WithAlpha(0.75).Use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void CardFacePainter::PaintPips(cairo_t* cr, Suit suit, int rank) const {
  for (const PipPlace& place : PipLayout::For(rank)) {
    // Places are fractions of the pip area, so x = 0.5 falls midway between the left and right
    // columns in any layout.
    const double x = layout_.pipLeftX + place.x * (layout_.pipRightX - layout_.pipLeftX);
    const double y = layout_.pipTopY + place.y * (layout_.pipBottomY - layout_.pipTopY);
    SuitShapes::AppendTurned(cr, suit, x, y, layout_.pipHeight, place.turned && layout_.turnLowerPips);
  }
  // The loop only builds up the path; this single fill inks all the pips.
  style_.Ink(suit).Use(cr);
  cairo_fill(cr);
}

void CardFacePainter::PaintCourt(cairo_t* cr, Suit suit, int rank) const {
  const CourtPalette palette = CourtPalette::For(style_, suit);
  const CourtPanelPainter panel(palette, layout_.courtPanel);
  panel.PaintGround(cr, CardSeed(suit, rank));

  const Rectangle inner = panel.Inner();
  // The figure gets half the panel's height because it draws just an upper half, and the loop
  // below uses it twice.
  const CourtFigurePainter figure(palette, layout_.courtFigureShare * inner.width / 2, inner.height / 2);
  for (const bool turned : {false, true}) {
    cairo_save(cr);
    panel.AppendInnerOutline(cr);
    cairo_clip(cr);
    cairo_translate(cr, inner.x + inner.width / 2, inner.y + inner.height / 2);
    // The origin is the panel's centre, so half a turn swings the same drawing and the same clip
    // rectangle into the lower half. The clip stops one half from spilling into the other.
    if (turned) cairo_rotate(cr, std::numbers::pi);
    cairo_rectangle(cr, -inner.width / 2, -inner.height / 2, inner.width, inner.height / 2);
    cairo_clip(cr);
    if (palette.pattern == CourtPattern::ZEBRA) {
      // On bold stripes the figure needs a clear rim of paper around it to stand out.
      cairo_push_group(cr);
      figure.PaintUpperHalf(cr, suit, rank);
      // Popping the group hands over a pattern that this code owns and destroys after its last
      // use.
      cairo_pattern_t* drawn = cairo_pop_group(cr);
      constexpr int RIM_STEPS = 16;
      for (int i = 0; i < RIM_STEPS; ++i) {
        const double angle = i * 2 * std::numbers::pi / RIM_STEPS;
        cairo_save(cr);
        // Sixteen copies of the figure's silhouette, filled with panel colour and shifted 4.5
        // pixels around a circle, merge into an even rim; neighbours are under 2 pixels apart. The
        // figure itself goes on top afterwards.
        cairo_translate(cr, 4.5 * std::cos(angle), 4.5 * std::sin(angle));
        palette.panel.Use(cr);
        cairo_mask(cr, drawn);
        cairo_restore(cr);
      }
      cairo_set_source(cr, drawn);
      cairo_paint(cr);
      cairo_pattern_destroy(drawn);
    } else {
      figure.PaintUpperHalf(cr, suit, rank);
    }
    cairo_restore(cr);
  }
  // The divider and frame come last, covering the seam between the halves and the clipped edge of
  // the panel.
  panel.PaintDivider(cr, suit);
  panel.PaintFrame(cr);
}

}  // namespace assetgen
