#pragma once

#include <cairo.h>

#include <cstdint>

namespace assetgen {

// A straight-alpha colour in [0, 1] per channel, the way the art is designed; Cairo premultiplies.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static constexpr Color FromHex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // t = 0 gives this colour, t = 1 gives `other`.
  constexpr Color MixedWith(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }

  void Use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
  void AddStop(cairo_pattern_t* gradient, double offset) const {
    cairo_pattern_add_color_stop_rgba(gradient, offset, r, g, b, a);
  }
};

}  // namespace assetgen
