#include "engine/render/GlTexture.h"

#include "engine/render/PremultipliedAlpha.h"

namespace engine {

GlTexture::GlTexture(std::string name, const Image& straightPixels, bool mipmaps, float anisotropy)
    : Texture(std::move(name), straightPixels.width, straightPixels.height), mipmaps_(mipmaps) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (mipmaps_ && anisotropy > 1.0f)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  Upload(straightPixels, true);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::Replace(const Image& straightPixels) { Upload(straightPixels, false); }

void GlTexture::Upload(const Image& straightPixels, bool firstTime) {
  // Premultiplying before the mipmaps are built keeps every level free of fringes too.
  const Image premultiplied = Premultiplied(straightPixels);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (firstTime) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.width, premultiplied.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, premultiplied.rgba.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, premultiplied.width, premultiplied.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied.rgba.data());
  }
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
