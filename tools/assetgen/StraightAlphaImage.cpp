/*
 * Turns a finished cairo surface into tightly packed RGBA bytes with straight alpha. The
 * constructor does all the work in two passes: it converts every pixel, then gives the fully
 * transparent ones a colour. The second pass tells visible pixels from transparent ones by the
 * alpha bytes, so it can run only once the first has filled the whole buffer.
 */
#include "tools/assetgen/StraightAlphaImage.h"

#include <cstddef>

#include "tools/assetgen/AssetError.h"

namespace assetgen {

namespace {

std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
  // Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64) /
  // 128 = 128. Alpha must not be 0, and channel must not exceed alpha, as premultiplied colour
  // guarantees, or the result would pass 255.
  return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

StraightAlphaImage::StraightAlphaImage(cairo_surface_t* surface)
    : width_(cairo_image_surface_get_width(surface)), height_(cairo_image_surface_get_height(surface)) {
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    throw AssetError("only ARGB32 surfaces can be saved");
  }
  // Cairo may still hold pending drawing; it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    // Rows are stepped by the stride in bytes, since cairo may pad them. Each pixel is read as a
    // whole native word, so the shifts below work on either byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* out = pixels_.data() + static_cast<std::size_t>(y) * width_ * 4;
    for (int x = 0; x < width_; ++x, out += 4) {
      const std::uint32_t argb = row[x];
      const std::uint32_t alpha = argb >> 24;
      if (alpha == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      if (alpha == 255) {
        out[0] = static_cast<std::uint8_t>(argb >> 16);
        out[1] = static_cast<std::uint8_t>(argb >> 8);
        out[2] = static_cast<std::uint8_t>(argb);
        out[3] = 255;
        continue;
      }
      out[0] = Unpremultiply((argb >> 16) & 0xff, alpha);
      out[1] = Unpremultiply((argb >> 8) & 0xff, alpha);
      out[2] = Unpremultiply(argb & 0xff, alpha);
      out[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  SpreadColourIntoTransparentPixels();
}

void StraightAlphaImage::SpreadColourIntoTransparentPixels() {
  // A breadth-first flood through the transparent pixels, starting with those that touch a visible
  // one: each takes the colour of the neighbour it was reached from, so every transparent pixel ends
  // up with the colour of a nearest visible pixel in steps. Neighbours are tried in a fixed order,
  // which keeps the result the same on every run.
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  std::vector<std::uint8_t> reached(count);
  for (std::size_t i = 0; i < count; ++i) reached[i] = pixels_[i * 4 + 3] != 0;

  const auto forEachNeighbour = [&](std::size_t index, const auto& visit) {
    const std::size_t x = index % width_;
    const std::size_t y = index / width_;
    if (x > 0) visit(index - 1);
    if (x + 1 < static_cast<std::size_t>(width_)) visit(index + 1);
    if (y > 0) visit(index - width_);
    if (y + 1 < static_cast<std::size_t>(height_)) visit(index + width_);
  };
  const auto copyColour = [&](std::size_t from, std::size_t to) {
    for (int c = 0; c < 3; ++c) pixels_[to * 4 + c] = pixels_[from * 4 + c];
  };

  std::vector<std::size_t> frontier;
  for (std::size_t i = 0; i < count; ++i) {
    if (reached[i]) continue;
    bool found = false;
    forEachNeighbour(i, [&](std::size_t neighbour) {
      // Alpha decides here, not colour: a pixel coloured earlier in this pass still has alpha 0
      // and cannot serve as a source.
      if (found || pixels_[neighbour * 4 + 3] == 0) return;
      copyColour(neighbour, i);
      found = true;
    });
    if (found) frontier.push_back(i);
  }
  for (const std::size_t i : frontier) reached[i] = 1;
  // The list grows while it is walked, hence the index: push_back may move the storage. With no
  // visible pixel the list starts empty and the image stays all zero.
  for (std::size_t head = 0; head < frontier.size(); ++head) {
    const std::size_t from = frontier[head];
    forEachNeighbour(from, [&](std::size_t to) {
      if (reached[to]) return;
      reached[to] = 1;
      copyColour(from, to);
      frontier.push_back(to);
    });
  }
}

}  // namespace assetgen
