#pragma once

#include <filesystem>

#include "tools/assetgen/StraightAlphaImage.h"

namespace assetgen {

// Saves lossless WebP files: every visible pixel exactly as drawn, in about half the bytes of a PNG for the
// cards' faces and backs. The colour of fully transparent pixels may change, which nothing shows: the game
// premultiplies every picture. A file appears complete or not at all, as PngWriter's do.
class WebpWriter {
 public:
  static void Write(const StraightAlphaImage& image, const std::filesystem::path& file);
};

}  // namespace assetgen
