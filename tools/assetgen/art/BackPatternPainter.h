#pragma once

#include <cairo.h>

#include "tools/assetgen/art/CardBackStyle.h"

namespace assetgen {

// Fills a card back's panel, `width` x `height` at the origin, with its style's pattern. Every
// pattern is laid out from the panel's centre and reads the same after a half turn, so a back shows
// no up or down; its detail is sized to survive a card 130 px wide.
class BackPatternPainter {
 public:
  BackPatternPainter(const CardBackStyle& style, double width, double height);

  void Paint(cairo_t* cr) const;

 private:
  void PaintLattice(cairo_t* cr) const;
  void PaintArgyle(cairo_t* cr) const;
  void PaintWaves(cairo_t* cr) const;
  void PaintScallops(cairo_t* cr) const;
  void PaintFlowers(cairo_t* cr) const;
  void PaintPolygons(cairo_t* cr) const;
  void PaintGuilloche(cairo_t* cr) const;

  const CardBackStyle& style_;
  double width_;
  double height_;
};

}  // namespace assetgen
