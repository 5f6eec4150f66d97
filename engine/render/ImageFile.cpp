#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/render/PngFile.h"

namespace engine {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// No image of ours comes near a size an int cannot hold.
constexpr int LARGEST_SIDE = 1 << 16;

void CopyRows(const SDL_Surface& surface, Image& image) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                pixels + static_cast<std::size_t>(surface.pitch) * y, row);
  }
}

// The frame header's height and width, from the first start-of-frame segment.
std::optional<glm::ivec2> ReadJpegSize(std::ifstream& stream) {
  auto next = [&stream]() -> int {
    const int value = stream.get();
    return stream ? value : -1;
  };
  for (;;) {
    int marker = next();
    if (marker != 0xFF) return std::nullopt;
    while (marker == 0xFF) marker = next();
    if (marker < 0) return std::nullopt;
    // Markers without a length: restart markers and the image's start.
    if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) continue;
    const int high = next();
    const int low = next();
    if (low < 0) return std::nullopt;
    const int length = (high << 8) | low;
    if (length < 2) return std::nullopt;
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      std::array<int, 5> frame{};
      for (int& value : frame) value = next();
      if (frame[4] < 0) return std::nullopt;
      const int height = (frame[1] << 8) | frame[2];
      const int width = (frame[3] << 8) | frame[4];
      if (width == 0 || height == 0) return std::nullopt;
      return glm::ivec2(width, height);
    }
    stream.seekg(length - 2, std::ios::cur);
  }
}

// The canvas size of a WebP file: RIFF, its length, WEBP, then the first chunk: a lossless bitstream
// (VP8L: 14 bits of width and of height, less one), a lossy one (VP8: 14 bits each after its start code) or
// the extended header (VP8X: 24 bits each, less one).
std::optional<glm::ivec2> ReadWebpSize(std::ifstream& stream) {
  std::array<unsigned char, 30> header{};
  stream.read(reinterpret_cast<char*>(header.data()), header.size());
  if (stream.gcount() < 26) return std::nullopt;
  const auto is = [&header](std::size_t at, const char* text) {
    return std::memcmp(header.data() + at, text, std::strlen(text)) == 0;
  };
  if (!is(0, "RIFF") || !is(8, "WEBP")) return std::nullopt;
  const auto byte = [&header](std::size_t at) { return static_cast<std::uint32_t>(header[at]); };
  if (is(12, "VP8L")) {
    if (byte(20) != 0x2F) return std::nullopt;
    const std::uint32_t bits = byte(21) | byte(22) << 8 | byte(23) << 16 | byte(24) << 24;
    return glm::ivec2(static_cast<int>((bits & 0x3FFF) + 1), static_cast<int>(((bits >> 14) & 0x3FFF) + 1));
  }
  if (is(12, "VP8X")) {
    return glm::ivec2(static_cast<int>((byte(24) | byte(25) << 8 | byte(26) << 16) + 1),
                      static_cast<int>((byte(27) | byte(28) << 8 | byte(29) << 16) + 1));
  }
  if (is(12, "VP8 ") && stream.gcount() == static_cast<std::streamsize>(header.size())) {
    if (byte(23) != 0x9D || byte(24) != 0x01 || byte(25) != 0x2A) return std::nullopt;
    const int width = static_cast<int>((byte(26) | byte(27) << 8) & 0x3FFF);
    const int height = static_cast<int>((byte(28) | byte(29) << 8) & 0x3FFF);
    if (width == 0 || height == 0) return std::nullopt;
    return glm::ivec2(width, height);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Image> DecodeImageFile(const std::filesystem::path& file, std::string& failure) {
  SurfacePointer loaded(IMG_Load(file.string().c_str()));
  if (loaded == nullptr) {
    failure = IMG_GetError();
    return std::nullopt;
  }
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > LARGEST_SIDE || loaded->h > LARGEST_SIDE) {
    failure = "its size is out of range";
    return std::nullopt;
  }
  Image image{loaded->w, loaded->h,
              std::vector<std::uint8_t>(static_cast<std::size_t>(loaded->w) * loaded->h * 4)};
  if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
    // A palette needs the surface's own colours: converted through a second surface.
    SurfacePointer rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (rgba == nullptr) {
      failure = SDL_GetError();
      return std::nullopt;
    }
    SDL_LockSurface(rgba.get());
    CopyRows(*rgba, image);
    SDL_UnlockSurface(rgba.get());
    return image;
  }
  // Whatever the file holds (grey, RGB, RGBA), converted once, straight into the image's bytes.
  SDL_LockSurface(loaded.get());
  const int converted =
      SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, image.rgba.data(), loaded->w * 4);
  SDL_UnlockSurface(loaded.get());
  if (converted != 0) {
    failure = SDL_GetError();
    return std::nullopt;
  }
  return image;
}

std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& file) {
  if (std::optional<glm::ivec2> size = ReadPngSize(file)) return size;
  std::ifstream stream(file, std::ios::binary);
  const int first = stream.get();
  std::optional<glm::ivec2> size;
  if (first == 'R') {
    stream.seekg(0);
    size = ReadWebpSize(stream);
  } else if (first == 0xFF && stream.get() == 0xD8) {
    size = ReadJpegSize(stream);
  }
  if (size && (size->x > LARGEST_SIDE || size->y > LARGEST_SIDE)) return std::nullopt;
  return size;
}

}  // namespace engine
