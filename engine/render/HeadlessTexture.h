#pragma once

#include <string>
#include <utility>

#include "engine/render/RenderDevice.h"

namespace engine {

// A texture that exists only as a record: it keeps its pixels so that tests can look at what was uploaded.
class HeadlessTexture : public Texture {
 public:
  HeadlessTexture(std::string name, Image pixels, bool mipmaps)
      : Texture(std::move(name), pixels.width, pixels.height),
        pixels_(std::move(pixels)),
        mipmaps_(mipmaps) {}

  const Image& Pixels() const { return pixels_; }
  void SetPixels(Image pixels) { pixels_ = std::move(pixels); }
  bool HasMipmaps() const { return mipmaps_; }

 private:
  Image pixels_;
  bool mipmaps_;
};

}  // namespace engine
