/*
 * Loads pictures, reads a PNG's size from its first 24 bytes, and saves RGBA pixels as a PNG.
 * LoadPng leaves the decoding to DecodeImageFile and turns the reason it hands back into a log
 * line. ReadPngSize fails silently, which suits ReadImageSize: it tries this function first on
 * files of other formats too.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace {
// Lets unique_ptr give a surface back to SDL on every way out of a function; a plain delete does
// not fit memory that SDL allocated.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

std::optional<Image> LoadPng(const std::filesystem::path& file) {
  std::string failure;
  std::optional<Image> image = DecodeImageFile(file, failure);
  if (!image) Log::Warning("Cannot read the image " + file.string() + ": " + failure);
  return image;
}

std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file) {
  // The signature, then the header chunk: its length, "IHDR", and the width and height big-endian.
  constexpr std::array<unsigned char, 16> START{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  std::array<unsigned char, 24> head{};
  std::ifstream stream(file, std::ios::binary);
  // A file that is missing or shorter than 24 bytes ends here as well, since a short read puts the
  // stream in a failed state.
  if (!stream.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(START.begin(), START.end(), head.begin())) return std::nullopt;
  auto bigEndian = [&head](std::size_t at) {
    // Each byte is widened to unsigned before the shift, because a byte of 128 or more moved up by
    // 24 would reach the sign bit of an int. Bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080.
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
           (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
  };
  const std::uint32_t width = bigEndian(16);
  const std::uint32_t height = bigEndian(20);
  // The format allows up to 2^31 - 1; no image of ours comes near a size an int cannot hold.
  constexpr std::uint32_t LARGEST = 1u << 16;
  // The bound makes the casts to int below lossless; a side of exactly 65536 still passes.
  if (width == 0 || height == 0 || width > LARGEST || height > LARGEST) return std::nullopt;
  return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
  // SDL gets a bare pointer and a row length, not the size of the vector, so too few bytes would
  // be read past their end.
  if (!image.IsWellFormed()) {
    Log::Warning("Nothing to save as " + file.string() + ": the image is empty or malformed");
    return false;
  }
  // SDL only reads the pixels here, though its signature asks for writable ones.
  SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32));
  // The surface borrows the image's bytes, so freeing it leaves them alone. IMG_GetError reads
  // SDL's own error text and so covers both failures.
  if (surface == nullptr || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    Log::Warning("Cannot write the image " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
