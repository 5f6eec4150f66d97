#pragma once

#include <epoxy/gl.h>

#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

// A texture in video memory, stored premultiplied. With mipmaps it is filtered trilinearly and, where the
// driver offers it, anisotropically, so that a card stays crisp when drawn small or seen at a slant.
class GlTexture : public Texture {
 public:
  // anisotropy: the largest ratio the driver allows, 1 when it has none.
  GlTexture(std::string name, const Image& straightPixels, bool mipmaps, float anisotropy);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  void Replace(const Image& straightPixels);
  GLuint Id() const { return id_; }

 private:
  void Upload(const Image& straightPixels, bool firstTime);

  GLuint id_ = 0;
  bool mipmaps_;
};

}  // namespace engine
