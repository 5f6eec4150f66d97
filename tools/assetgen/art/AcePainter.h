#pragma once

#include <cairo.h>

#include "tools/assetgen/art/FaceStyle.h"

namespace assetgen {

// The single large pip of an Ace. The Ace of Spades carries the deck's signature: a larger spade with
// a gold rim, an inner line and a star at its heart (striped in styles with a striped court). In the
// engraved style every Ace carries a fine inlaid line inside its outline.
class AcePainter {
 public:
  AcePainter(const FaceStyle& style, double centreY);

  void Paint(cairo_t* cr, Suit suit) const;

 private:
  void PaintSignatureSpade(cairo_t* cr) const;

  const FaceStyle& style_;
  double centreY_;
};

}  // namespace assetgen
