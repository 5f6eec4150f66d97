/*
 * Encodes an image losslessly into memory and hands the finished bytes to ReplaceFile in one
 * piece. Any failure throws before that call, so an existing file is left as it was.
 */
#include "tools/assetgen/WebpWriter.h"

#include <webp/encode.h>

#include <string>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/FileReplacement.h"

namespace assetgen {

namespace {
// The encoder's effort, 0 to 9: past this the files hardly shrink while the time doubles.
constexpr int EFFORT = 6;

// Frees what the encoder holds on every way out.
struct Encoding {
  WebPPicture picture{};
  WebPMemoryWriter writer{};
  // Both structs are initialised before anything can fail, so the destructor may free them even
  // when no pixels were imported.
  Encoding() {
    WebPPictureInit(&picture);
    WebPMemoryWriterInit(&writer);
  }
  ~Encoding() {
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
  }
  Encoding(const Encoding&) = delete;
  Encoding& operator=(const Encoding&) = delete;
};
}  // namespace

void WebpWriter::Write(const StraightAlphaImage& image, const std::filesystem::path& file) {
  WebPConfig config;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, EFFORT)) {
    throw AssetError("cannot set up the WebP encoder for " + file.string());
  }
  Encoding encoding;
  // Must be set before the import, which then stores ARGB, the form lossless coding works on,
  // instead of converting to YUV.
  encoding.picture.use_argb = 1;
  encoding.picture.width = image.Width();
  encoding.picture.height = image.Height();
  if (!WebPPictureImportRGBA(&encoding.picture, image.Pixels().data(), image.Width() * 4)) {
    throw AssetError("cannot encode " + file.string() + ": out of memory");
  }
  // The encoder sends its output in pieces through this callback, which appends them to the memory
  // writer passed as custom_ptr.
  encoding.picture.writer = WebPMemoryWrite;
  encoding.picture.custom_ptr = &encoding.writer;
  if (!WebPEncode(&config, &encoding.picture)) {
    throw AssetError("cannot encode " + file.string() + ": WebP error " +
                     std::to_string(static_cast<int>(encoding.picture.error_code)));
  }
  ReplaceFile(file, encoding.writer.mem, encoding.writer.size);
}

}  // namespace assetgen
