#include "tools/assetgen/PngWriter.h"

#include <png.h>

#include <string>
#include <vector>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/FileReplacement.h"

namespace assetgen {

namespace {

std::vector<unsigned char> Encode(const StraightAlphaImage& image, const std::filesystem::path& file) {
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  description.width = static_cast<png_uint_32>(image.Width());
  description.height = static_cast<png_uint_32>(image.Height());
  description.format = PNG_FORMAT_RGBA;
  // Fast filtering is several times quicker to encode and, for this flat art, no larger.
  description.flags = PNG_IMAGE_FLAG_FAST;
  // The 8-bit simplified API stores straight alpha, which is what the pixels already hold.
  png_alloc_size_t size = 0;
  const void* pixels = image.Pixels().data();
  if (!png_image_write_get_memory_size(description, size, 0, pixels, 0, nullptr)) {
    throw AssetError("cannot encode " + file.string() + ": " + description.message);
  }
  std::vector<unsigned char> bytes(size);
  if (!png_image_write_to_memory(&description, bytes.data(), &size, 0, pixels, 0, nullptr)) {
    throw AssetError("cannot encode " + file.string() + ": " + description.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

void PngWriter::Write(const StraightAlphaImage& image, const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = Encode(image, file);
  ReplaceFile(file, bytes.data(), bytes.size());
}

}  // namespace assetgen
