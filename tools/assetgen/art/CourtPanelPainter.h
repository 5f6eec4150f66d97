#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/assetgen/art/CourtPalette.h"
#include "tools/assetgen/art/FaceLayout.h"

namespace assetgen {

// The framed panel a court figure stands in: its ground, the band and medallion where the two halves
// meet, and the frame drawn over both (with rosettes at its corners on an engraved plate).
class CourtPanelPainter {
 public:
  CourtPanelPainter(const CourtPalette& palette, const Rectangle& panel);

  // The area inside the frame, where the figure is drawn.
  Rectangle Inner() const;

  void PaintGround(cairo_t* cr, std::uint64_t seed) const;
  void PaintDivider(cairo_t* cr, Suit suit) const;
  void PaintFrame(cairo_t* cr) const;
  void AppendInnerOutline(cairo_t* cr) const;

 private:
  void PaintCornerRosettes(cairo_t* cr) const;

  CourtPalette palette_;
  Rectangle panel_;
};

}  // namespace assetgen
