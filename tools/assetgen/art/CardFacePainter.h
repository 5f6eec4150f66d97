#pragma once

#include <cairo.h>

#include "tools/assetgen/art/DeterministicRandom.h"
#include "tools/assetgen/art/FaceLayout.h"
#include "tools/assetgen/art/FaceStyle.h"
#include "tools/assetgen/art/FontLibrary.h"

namespace assetgen {

// One face of the deck in one style, on a CARD_WIDTH x CARD_HEIGHT canvas: paper, pips or court
// panel, and the corner indices on top.
class CardFacePainter {
 public:
  CardFacePainter(const FaceStyle& style, const FontLibrary& fonts);

  void Paint(cairo_t* cr, Suit suit, int rank) const;

 private:
  void PaintPaper(cairo_t* cr, Suit suit, int rank) const;
  void PaintFoxing(cairo_t* cr, DeterministicRandom& random) const;
  void PaintBorder(cairo_t* cr) const;
  void PaintPips(cairo_t* cr, Suit suit, int rank) const;
  void PaintCourt(cairo_t* cr, Suit suit, int rank) const;

  const FaceStyle& style_;
  FaceLayout layout_;
  const FontLibrary& fonts_;
};

}  // namespace assetgen
