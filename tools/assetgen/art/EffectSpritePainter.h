#pragma once

#include <cairo.h>

namespace assetgen {

// Sprites for the short-lived effects. All are white with the light in the alpha, so that the game
// can tint them and draw them additively.
class EffectSpritePainter {
 public:
  static constexpr int SHINE_SIZE = 256;
  static constexpr int EMBER_SIZE = 64;
  static constexpr int SELECTION_WIDTH = 460;
  static constexpr int SELECTION_HEIGHT = 628;

  // Card sized: a diagonal streak that stays inside the card's outline.
  static void PaintGlint(cairo_t* cr);
  static void PaintShine(cairo_t* cr);
  static void PaintEmber(cairo_t* cr);
  static void PaintSelection(cairo_t* cr);
};

}  // namespace assetgen
