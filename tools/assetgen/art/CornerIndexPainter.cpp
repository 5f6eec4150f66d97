#include "tools/assetgen/art/CornerIndexPainter.h"

#include <numbers>

#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/Rank.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/SuitShapes.h"
#include "tools/assetgen/art/TextPainter.h"

namespace assetgen {

namespace {

constexpr double PI = std::numbers::pi;

// A frame with its corners scooped out, the shape of an old printed label.
void AppendScoopedFrame(cairo_t* cr, const Rectangle& box, double scoop) {
  const double x = box.x;
  const double y = box.y;
  const double right = box.x + box.width;
  const double bottom = box.y + box.height;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + scoop, y);
  cairo_line_to(cr, right - scoop, y);
  cairo_arc_negative(cr, right, y, scoop, PI, PI / 2);
  cairo_line_to(cr, right, bottom - scoop);
  cairo_arc_negative(cr, right, bottom, scoop, 3 * PI / 2, PI);
  cairo_line_to(cr, x + scoop, bottom);
  cairo_arc_negative(cr, x, bottom, scoop, 0, -PI / 2);
  cairo_line_to(cr, x, y + scoop);
  cairo_arc_negative(cr, x, y, scoop, PI / 2, 0);
  cairo_close_path(cr);
}

Rectangle Inset(const Rectangle& box, double by) {
  return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

}  // namespace

CornerIndexPainter::CornerIndexPainter(const FaceStyle& style, const FaceLayout& layout,
                                       const FontLibrary& fonts)
    : style_(style), layout_(layout), fonts_(fonts) {}

void CornerIndexPainter::Paint(cairo_t* cr, Suit suit, int rank) const {
  PaintTopCorners(cr, suit, rank);
  if (style_.indexArrangement != IndexArrangement::CORNERS) return;
  cairo_save(cr);
  cairo_translate(cr, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0);
  cairo_rotate(cr, std::numbers::pi);
  cairo_translate(cr, -CARD_WIDTH / 2.0, -CARD_HEIGHT / 2.0);
  PaintTopCorners(cr, suit, rank);
  cairo_restore(cr);
}

void CornerIndexPainter::PaintTopCorners(cairo_t* cr, Suit suit, int rank) const {
  if (style_.indexFrame == IndexFrame::CARTOUCHE) PaintCartouche(cr, suit);
  const TextPainter text(cr, fonts_.Face(style_.indexFont));
  // The outline that emboldens a rank grows it by half its width all round, so the glyphs are set that
  // much smaller to keep the same ink box.
  const double weight = style_.indexWeight;
  const double capHeight = layout_.rankCapHeight - weight;
  text.AppendCentred(IndexLabel(rank), capHeight, layout_.indexCentreX,
                     layout_.rankTop + layout_.rankCapHeight - weight / 2, layout_.rankMaxWidth - weight,
                     style_.indexGlyphSpacing,
                     layout_.rankDescentAllowance / (capHeight / layout_.rankCapHeight));
  style_.Ink(suit).Use(cr);
  if (weight > 0) {
    cairo_set_line_width(cr, weight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
  if (layout_.indexSuitHeight > 0) {
    SuitShapes::Append(cr, suit, layout_.indexCentreX, layout_.indexSuitCentreY, layout_.indexSuitHeight);
  }
  SuitShapes::Append(cr, suit, layout_.cornerSuitCentreX, layout_.cornerSuitCentreY,
                     layout_.cornerSuitHeight);
  style_.Ink(suit).Use(cr);
  cairo_fill(cr);
}

void CornerIndexPainter::PaintCartouche(cairo_t* cr, Suit suit) const {
  // The label is printed on a clean patch of the paper, so spots of age never touch the letters; a
  // fine rule in the suit's ink outside, a gold one inside, and a rule with a lozenge between rank
  // and suit.
  const Rectangle& box = layout_.indexFrame;
  const double scoop = 0.085 * box.width;
  const Color& ink = style_.Ink(suit);
  AppendScoopedFrame(cr, box, scoop);
  style_.paperTop.WithAlpha(0.9).Use(cr);
  cairo_fill_preserve(cr);
  ink.WithAlpha(0.85).Use(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  AppendScoopedFrame(cr, Inset(box, 3.2), scoop);
  style_.gold.Use(cr);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);

  const double ruleY = layout_.rankTop + layout_.rankCapHeight * (1 + TextPainter::DESCENT_ALLOWANCE + 0.05);
  const double half = 0.32 * box.width;
  cairo_move_to(cr, layout_.indexCentreX - half, ruleY);
  cairo_line_to(cr, layout_.indexCentreX + half, ruleY);
  ink.WithAlpha(0.7).Use(cr);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Shapes::Diamond(cr, layout_.indexCentreX, ruleY, 4.2, 2.6);
  ink.Use(cr);
  cairo_fill(cr);
}

}  // namespace assetgen
