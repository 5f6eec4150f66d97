#pragma once

#include <cairo.h>

#include "tools/assetgen/art/FontLibrary.h"

namespace assetgen {

// The marks on the table: empty pile places, the foundation and stock places, the pulsing highlight
// and the drop-target selector. All are white or near white so they sit on any background.
class SpotPainter {
 public:
  // The highlight is larger than a card so that its glow shows around one.
  static constexpr int HIGHLIGHT_WIDTH = 460;
  static constexpr int HIGHLIGHT_HEIGHT = 628;

  static void PaintEmpty(cairo_t* cr);
  static void PaintFoundation(cairo_t* cr, const FontLibrary& fonts);
  static void PaintStock(cairo_t* cr);
  static void PaintHighlight(cairo_t* cr);
  static void PaintSelector(cairo_t* cr);
};

}  // namespace assetgen
