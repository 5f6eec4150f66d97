#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// 8-bit RGBA pixels with straight alpha, top row first, as PNG files and the game's texture upload
// expect them. Cairo keeps premultiplied B,G,R,A words; converting divides the colour back out.
//
// Fully transparent pixels take the colour of the nearest visible pixel instead of black: the game
// filters and mipmaps these textures, and a black rim would bleed into every antialiased edge.
class StraightAlphaImage {
 public:
  explicit StraightAlphaImage(cairo_surface_t* surface);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  void SpreadColourIntoTransparentPixels();

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace assetgen
