#pragma once

#include <cairo.h>

#include <functional>

#include "tools/assetgen/art/CourtPalette.h"
#include "tools/assetgen/art/Suit.h"

namespace assetgen {

// The Jack, Queen and King: one half of a double-ended bust, drawn upright above the origin in a box
// `halfWidth` to either side and `halfHeight` tall. The caller turns the same half over for the
// other end. The figures are flat shapes (or engraved ones, in line hatching) with a thin dark outline;
// the headwear tells the ranks apart at a glance (cap, tiara, crown), and so does what each one holds
// and the robe's pattern.
class CourtFigurePainter {
 public:
  CourtFigurePainter(const CourtPalette& palette, double halfWidth, double halfHeight);

  void PaintUpperHalf(cairo_t* cr, Suit suit, int rank) const;

 private:
  double X(double fraction) const { return fraction * halfWidth_; }
  double Y(double fraction) const { return -fraction * halfHeight_; }
  void Outline(cairo_t* cr, double width = 1.6) const;
  void Fill(cairo_t* cr, const Color& fill) const;
  void FillAndOutline(cairo_t* cr, const Color& fill, double width = 1.6) const;

  void WithEnlargedHead(cairo_t* cr, const std::function<void()>& paint) const;
  void PaintLongHair(cairo_t* cr) const;
  void PaintRobe(cairo_t* cr, int rank) const;
  void AppendRobe(cairo_t* cr) const;
  void PaintRobePattern(cairo_t* cr, int rank) const;
  void PaintPlacket(cairo_t* cr) const;
  void PaintYoke(cairo_t* cr, int rank) const;
  void PaintPearls(cairo_t* cr) const;
  void PaintHead(cairo_t* cr, int rank) const;
  void PaintFace(cairo_t* cr) const;
  void PaintBeard(cairo_t* cr) const;
  void PaintShortHair(cairo_t* cr, int rank) const;
  void PaintCrown(cairo_t* cr) const;
  void PaintTiara(cairo_t* cr) const;
  void PaintCap(cairo_t* cr) const;
  void PaintSceptre(cairo_t* cr) const;
  void PaintFlower(cairo_t* cr) const;
  void PaintSpear(cairo_t* cr) const;
  void PaintHand(cairo_t* cr, double x, double y) const;
  void PaintEmblem(cairo_t* cr, Suit suit, int rank) const;

  CourtPalette palette_;
  double halfWidth_;
  double halfHeight_;
};

}  // namespace assetgen
