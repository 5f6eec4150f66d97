#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// A texture in video memory, stored premultiplied. With mipmaps it is filtered trilinearly and, where the
// driver offers it, anisotropically, so that a card stays crisp when drawn small or seen at a slant.
class GlTexture : public Texture {
 public:
  // anisotropy: the largest ratio the driver allows, 1 when it has none.
  GlTexture(std::string name, const Image& straightPixels, bool mipmaps, float anisotropy);
  // Pixels still being made, premultiplied already: they are uploaded the first time the texture is bound,
  // or at once when they are ready already.
  GlTexture(std::string name, glm::ivec2 size, bool mipmaps, float anisotropy, PixelsInTheMaking pixels);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  void Replace(const Image& straightPixels);
  // The name to bind. The first call uploads pixels still being made, waiting for them if need be.
  GLuint Id() const;

 private:
  void Configure(float anisotropy);
  void Upload(const Image& premultiplied, bool firstTime) const;
  void TakePendingPixels() const;

  GLuint id_ = 0;
  bool mipmaps_;
  // To its callers a bind only reads the texture, but the first one completes its upload.
  mutable std::optional<PixelsInTheMaking> pending_;
};

}  // namespace engine
