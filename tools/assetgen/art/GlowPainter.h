#pragma once

#include <cairo.h>

#include <functional>

#include "tools/assetgen/art/Color.h"

namespace assetgen {

// Soft light around a shape: the shape is drawn into a coverage mask, the mask is blurred, and the
// colour is painted through it. Three box blurs in a row come close to a Gaussian.
class GlowPainter {
 public:
  // `appendShape` appends a path on a context the size of the target; `stroke` is its line width, or
  // 0 to fill it.
  static void Paint(cairo_t* cr, const std::function<void(cairo_t*)>& appendShape, double stroke, double blur,
                    const Color& color);
};

}  // namespace assetgen
