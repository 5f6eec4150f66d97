#pragma once

#include <filesystem>

#include "tools/assetgen/StraightAlphaImage.h"

namespace assetgen {

// Saves 8-bit RGBA PNG files. A file appears complete or not at all: the bytes go to a temporary
// file beside it that is renamed into place only after every byte was written.
class PngWriter {
 public:
  static void Write(const StraightAlphaImage& image, const std::filesystem::path& file);
};

}  // namespace assetgen
