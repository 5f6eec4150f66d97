#pragma once

#include <filesystem>

#include "tools/assetgen/StraightAlphaImage.h"

namespace assetgen {

// Saves opaque art with fine noise in it (the table's felt and leather) as JPEG files: a tenth of the PNG's
// size at a quality where no difference shows, full colour resolution (no chroma subsampling), so thin
// coloured fibres keep their hue. Refuses an image with any transparency, which JPEG cannot keep. Like
// PngWriter, a file appears complete or not at all.
class JpegWriter {
 public:
  static constexpr int QUALITY = 92;

  static void Write(const StraightAlphaImage& image, const std::filesystem::path& file);
};

}  // namespace assetgen
