/*
 * Encodes an opaque image as JPEG in memory, then hands the finished bytes to ReplaceFile. Alpha
 * is checked and stripped before the encoder is set up, and library errors arrive as AssetError,
 * so a failed encode never touches the target file.
 */
#include "tools/assetgen/JpegWriter.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/FileReplacement.h"

namespace assetgen {

namespace {

// libjpeg allocates the buffer itself when given a null pointer, and leaves the caller to free it.
struct MemoryDestination {
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  ~MemoryDestination() { std::free(bytes); }
};

// libjpeg requires error_exit not to return; the default handler would end the whole program.
[[noreturn]] void FailOnLibraryError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  throw AssetError(std::string("JPEG encoding failed: ") + message);
}

std::vector<unsigned char> OpaqueRgb(const StraightAlphaImage& image, const std::filesystem::path& file) {
  const std::vector<std::uint8_t>& rgba = image.Pixels();
  std::vector<unsigned char> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // JPEG has no alpha channel, so even one pixel with alpha 254 is refused rather than silently
    // flattened.
    if (rgba[i + 3] != 255) throw AssetError("cannot write " + file.string() + " as JPEG: it is not opaque");
    rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
  }
  return rgb;
}

}  // namespace

void JpegWriter::Write(const StraightAlphaImage& image, const std::filesystem::path& file) {
  const std::vector<unsigned char> rgb = OpaqueRgb(image, file);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = FailOnLibraryError;
  MemoryDestination destination;
  try {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &destination.bytes, &destination.size);
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its defaults from in_color_space, so that is set first; quality, sampling and coding
    // changes come after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, QUALITY, TRUE);
    for (int component = 0; component < info.num_components; ++component) {
      // Equal factors store colour at full resolution; the defaults would halve it in both
      // directions.
      info.comp_info[component].h_samp_factor = 1;
      info.comp_info[component].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    const auto rowBytes = static_cast<std::size_t>(image.Width()) * 3;
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the row:
    // at width 10, row 2 starts at byte 60.
    while (info.next_scanline < info.image_height) {
      auto* row = const_cast<unsigned char*>(rgb.data() + rowBytes * info.next_scanline);
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
  } catch (...) {
    jpeg_destroy_compress(&info);
    throw;
  }
  jpeg_destroy_compress(&info);
  ReplaceFile(file, destination.bytes, destination.size);
}

}  // namespace assetgen
