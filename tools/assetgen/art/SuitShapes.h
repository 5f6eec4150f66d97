#pragma once

#include <cairo.h>

#include "tools/assetgen/art/Suit.h"

namespace assetgen {

// The four suit symbols as Bézier outlines of our own design. Every painter that shows a suit (pips,
// indices, court emblems, the spots) draws it from here, so the deck keeps one set of shapes.
class SuitShapes {
 public:
  // Appends the symbol upright, its ink box `height` tall and centred on (cx, cy).
  static void Append(cairo_t* cr, Suit suit, double cx, double cy, double height);
  // The same, turned half a turn about its centre, for the lower half of a card.
  static void AppendTurned(cairo_t* cr, Suit suit, double cx, double cy, double height, bool turned);
};

}  // namespace assetgen
