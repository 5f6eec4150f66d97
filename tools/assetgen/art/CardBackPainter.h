#pragma once

#include <cairo.h>

#include "tools/assetgen/art/CardBackStyle.h"

namespace assetgen {

// A card back: rounded paper card, a white margin, the framed pattern panel and its emblem.
class CardBackPainter {
 public:
  explicit CardBackPainter(const CardBackStyle& style);

  void Paint(cairo_t* cr) const;

 private:
  void PaintEmblem(cairo_t* cr, double cx, double cy) const;
  void PaintStarMedallion(cairo_t* cr, double cx, double cy) const;
  void PaintDecoDiamond(cairo_t* cr, double cx, double cy) const;
  void PaintFlowerEmblem(cairo_t* cr, double cx, double cy) const;

  const CardBackStyle& style_;
};

}  // namespace assetgen
