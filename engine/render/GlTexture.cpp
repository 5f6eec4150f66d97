#include "engine/render/GlTexture.h"

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/PremultipliedAlpha.h"

namespace engine {

GlTexture::GlTexture(std::string name, const Image& straightPixels, bool mipmaps, float anisotropy)
    : Texture(std::move(name), straightPixels.width, straightPixels.height), mipmaps_(mipmaps) {
  Configure(anisotropy);
  // Premultiplying before the mipmaps are built keeps every level free of fringes too.
  Upload(Premultiplied(straightPixels), true);
}

GlTexture::GlTexture(std::string name, glm::ivec2 size, bool mipmaps, float anisotropy,
                     PixelsInTheMaking pixels)
    : Texture(std::move(name), size.x, size.y), mipmaps_(mipmaps), pending_(std::move(pixels)) {
  Configure(anisotropy);
  // Pixels already there are uploaded at once, so that no copy of them waits for a draw that may never come
  // (a card's face while it lies face down).
  if (pending_->wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakePendingPixels();
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::Configure(float anisotropy) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (mipmaps_ && anisotropy > 1.0f)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

GLuint GlTexture::Id() const {
  if (pending_) TakePendingPixels();
  return id_;
}

void GlTexture::Replace(const Image& straightPixels) {
  if (pending_) TakePendingPixels();
  Upload(Premultiplied(straightPixels), false);
}

void GlTexture::TakePendingPixels() const {
  const PixelsInTheMaking pixels = std::move(*pending_);
  pending_.reset();
  const DecodedPixels& decoded = pixels.get();
  if (decoded.pixels && decoded.pixels->width == Width() && decoded.pixels->height == Height()) {
    Upload(*decoded.pixels, true);
    return;
  }
  Log::Warning("The texture \"" + Name() + "\" is left transparent: " +
               (decoded.pixels ? std::string("its pixels are not of the size announced") : decoded.failure));
  const std::array<std::uint8_t, 4> clear{0, 0, 0, 0};
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Upload(const Image& premultiplied, bool firstTime) const {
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
