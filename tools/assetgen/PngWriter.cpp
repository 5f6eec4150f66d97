#include "tools/assetgen/PngWriter.h"

#include <png.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/FileReplacement.h"

namespace assetgen {

namespace {

std::vector<unsigned char> Encode(const StraightAlphaImage& image, const std::filesystem::path& file,
                                  png_uint_32 flags) {
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  description.width = static_cast<png_uint_32>(image.Width());
  description.height = static_cast<png_uint_32>(image.Height());
  description.format = PNG_FORMAT_RGBA;
  description.flags = flags;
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
  // Fast filtering suits flat art with hard edges (the logos, the plain faces); the full filters suit soft
  // gradients and fine engraving, which they shrink by up to two thirds. Both are lossless: the smaller goes.
  std::vector<unsigned char> bytes = Encode(image, file, PNG_IMAGE_FLAG_FAST);
  std::vector<unsigned char> filtered = Encode(image, file, 0);
  if (filtered.size() < bytes.size()) bytes = std::move(filtered);
  ReplaceFile(file, bytes.data(), bytes.size());
}

}  // namespace assetgen
