#pragma once

#include <cairo.h>

#include <cstdint>

namespace assetgen {

// Bold, wavy, tapering stripes, appended as filled outlines across a `width` x `height` box at the
// origin, running at `angle` radians. The same seed gives the same stripes.
class ZebraStripes {
 public:
  static void Append(cairo_t* cr, double width, double height, int stripes, double angle, std::uint64_t seed);
};

}  // namespace assetgen
