#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// A texture in video memory, stored premultiplied. With mipmaps it is filtered trilinearly and, where the
// driver offers it, anisotropically, so that a card stays crisp when drawn small or seen at a slant.
// A texture made from a file holds only the levels its drawn size needs: its first level is the smallest
// that still has a texel for every pixel it covers, so it looks as the whole picture would, and when it is
// drawn larger later (a window made larger) its file is decoded again at the level that size needs.
class GlTexture : public Texture {
 public:
  // anisotropy: the largest ratio the driver allows, 1 when it has none.
  GlTexture(std::string name, const Image& straightPixels, bool mipmaps, float anisotropy);
  // Pixels still being made, premultiplied already: they are uploaded the first time the texture is bound,
  // or at once when they are ready already.
  GlTexture(std::string name, glm::ivec2 size, bool mipmaps, float anisotropy, PixelsInTheMaking pixels,
            TextureDetail detail = {});
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  void Replace(const Image& straightPixels);
  // The name to bind. The first call uploads pixels still being made, waiting for them if need be; later
  // calls take finer pixels once they are ready, without waiting.
  GLuint Id() const;
  void NoteDrawnScale(float screenPixelsPerTexel) const override;
  // Halvings of the full picture in the first level held.
  int HeldLevel() const { return heldLevel_; }

 private:
  void Configure(float anisotropy);
  void Upload(const Image& premultiplied, bool firstTime) const;
  // The decoded level, and the ones after it, from the level its drawing needs (or the finest it has).
  void UploadLevels(const DecodedPixels& decoded, int wanted) const;
  // False, with a line in the log, when the pixels are missing or not of the size their level has.
  bool Fits(const DecodedPixels& decoded) const;
  void TakePendingPixels() const;
  void TakeFinerPixelsWhenReady() const;
  int WantedLevel() const;

  GLuint id_ = 0;
  bool mipmaps_;
  // To its callers a bind only reads the texture, but the first one completes its upload.
  mutable std::optional<PixelsInTheMaking> pending_;
  mutable TextureDetail detail_;
  mutable float drawnScale_ = 0;
  mutable int heldLevel_ = 0;
  mutable std::optional<PixelsInTheMaking> finer_;
};

}  // namespace engine
