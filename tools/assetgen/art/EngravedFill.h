#pragma once

#include <cairo.h>

#include "tools/assetgen/art/Color.h"

namespace assetgen {

// Fills the current path the way an engraver would colour it: a pale wash of the colour on the paper,
// then parallel cuts in the colour itself, thicker and crossed for darker colours, so a shape keeps its
// tone from afar and shows its lines up close. Light colours (skin, pearls) stay a plain flat fill.
// The cuts run on one grid across the whole drawing, so neighbouring shapes line up. Consumes the path.
class EngravedFill {
 public:
  static void Paint(cairo_t* cr, const Color& colour, const Color& paper);

 private:
  static void AppendCuts(cairo_t* cr, double spacing, bool rising);
};

}  // namespace assetgen
