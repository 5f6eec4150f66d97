#include "tools/assetgen/art/CornerIndexPainter.h"

#include <numbers>

#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/Rank.h"
#include "tools/assetgen/art/SuitShapes.h"
#include "tools/assetgen/art/TextPainter.h"

namespace assetgen {

CornerIndexPainter::CornerIndexPainter(const FaceStyle& style, const FaceLayout& layout,
                                       const FontLibrary& fonts)
    : style_(style), layout_(layout), fonts_(fonts) {}

void CornerIndexPainter::Paint(cairo_t* cr, Suit suit, int rank) const {
  PaintTopCorners(cr, suit, rank);
  cairo_save(cr);
  cairo_translate(cr, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0);
  cairo_rotate(cr, std::numbers::pi);
  cairo_translate(cr, -CARD_WIDTH / 2.0, -CARD_HEIGHT / 2.0);
  PaintTopCorners(cr, suit, rank);
  cairo_restore(cr);
}

void CornerIndexPainter::PaintTopCorners(cairo_t* cr, Suit suit, int rank) const {
  const TextPainter text(cr, fonts_.Face(style_.indexFont));
  // The outline that emboldens a rank grows it by half its width all round, so the glyphs are set that
  // much smaller to keep the same ink box.
  const double weight = style_.indexWeight;
  text.AppendCentred(IndexLabel(rank), layout_.rankCapHeight - weight, layout_.indexCentreX,
                     layout_.rankTop + layout_.rankCapHeight - weight / 2, layout_.rankMaxWidth - weight,
                     style_.indexGlyphSpacing);
  style_.Ink(suit).Use(cr);
  if (weight > 0) {
    cairo_set_line_width(cr, weight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
  SuitShapes::Append(cr, suit, layout_.indexCentreX, layout_.indexSuitCentreY, layout_.indexSuitHeight);
  SuitShapes::Append(cr, suit, layout_.cornerSuitCentreX, layout_.cornerSuitCentreY,
                     layout_.cornerSuitHeight);
  style_.Ink(suit).Use(cr);
  cairo_fill(cr);
}

}  // namespace assetgen
