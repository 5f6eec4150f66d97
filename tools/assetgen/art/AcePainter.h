#pragma once

#include <cairo.h>

#include "tools/assetgen/art/FaceStyle.h"

namespace assetgen {

// The single large pip of an Ace. The Ace of Spades carries the deck's signature: a larger spade with
// a gold rim, an inner line and a star at its heart (striped in styles with a striped court).
class AcePainter {
 public:
  explicit AcePainter(const FaceStyle& style);

  void Paint(cairo_t* cr, Suit suit) const;

 private:
  void PaintSignatureSpade(cairo_t* cr) const;

  const FaceStyle& style_;
};

}  // namespace assetgen
