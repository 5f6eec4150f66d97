#pragma once

#include <cairo.h>

#include <functional>

#include "tools/assetgen/art/Color.h"

namespace assetgen {

// Polished brass for raised shapes (the logo's letters and rules, the badge): a darker edge around a
// fill that runs from a pale highlight at the top through gold to a deeper band low down, as a curved
// metal face catches light from above, with a thin bright line just inside the upper edges.
class BrassFinish {
 public:
  static constexpr Color BRASS = Color::FromHex(0xD6A842);
  static constexpr Color EDGE = Color::FromHex(0x6B4A12);

  // `appendShape` appends the shape's path; `top` and `bottom` bound the light's gradient, and `edge`
  // is the dark edge's width outside the shape.
  static void Paint(cairo_t* cr, const std::function<void(cairo_t*)>& appendShape, double top, double bottom,
                    double edge);
  // A soft dark shadow of the shape, `drop` pixels below it, so brass reads on pale and dark skies.
  static void PaintShadow(cairo_t* cr, const std::function<void(cairo_t*)>& appendShape, double drop,
                          double blur, double alpha);
};

}  // namespace assetgen
