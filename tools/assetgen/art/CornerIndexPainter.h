#pragma once

#include <cairo.h>

#include "tools/assetgen/art/FaceLayout.h"
#include "tools/assetgen/art/FaceStyle.h"
#include "tools/assetgen/art/FontLibrary.h"

namespace assetgen {

// The rank, with its suit under it where the layout has room, and the suit again in the top-right
// corner; in the corner arrangement the same turned half a turn at the bottom, so the card reads from
// either end.
class CornerIndexPainter {
 public:
  CornerIndexPainter(const FaceStyle& style, const FaceLayout& layout, const FontLibrary& fonts);

  void Paint(cairo_t* cr, Suit suit, int rank) const;

 private:
  void PaintTopCorners(cairo_t* cr, Suit suit, int rank) const;
  void PaintCartouche(cairo_t* cr, Suit suit) const;

  const FaceStyle& style_;
  const FaceLayout& layout_;
  const FontLibrary& fonts_;
};

}  // namespace assetgen
