/*
 * Keeps one 2D texture in video memory, filled at once from a whole image or later from pixels
 * still being made. Id drives the later path: the first bind takes the pending pixels, and further
 * binds swap in a finer decode once it is ready. It asks for that decode when the scale gathered
 * by NoteDrawnScale wants a lower level than the one held. Levels count halvings, so 0 is the full
 * picture and a lower number is finer. The const methods that upload change mutable state and make
 * GL calls, so a bind needs the context current.
 */
#include "engine/render/GlTexture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/DrawnDetail.h"
#include "engine/render/MipLevels.h"
#include "engine/render/PremultipliedAlpha.h"

namespace engine {

namespace {
// A wait of zero seconds polls the future without blocking.
bool IsReady(const PixelsInTheMaking& pixels) {
  return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

GlTexture::GlTexture(std::string name, const Image& straightPixels, bool mipmaps, float anisotropy)
    : Texture(std::move(name), straightPixels.width, straightPixels.height), mipmaps_(mipmaps) {
  Configure(anisotropy);
  // Premultiplying before the mipmaps are built keeps every level free of fringes too.
  Upload(Premultiplied(straightPixels), true);
}

GlTexture::GlTexture(std::string name, glm::ivec2 size, bool mipmaps, float anisotropy,
                     PixelsInTheMaking pixels, TextureDetail detail)
    : Texture(std::move(name), size.x, size.y),
      mipmaps_(mipmaps),
      pending_(std::move(pixels)),
      detail_(std::move(detail)) {
  Configure(anisotropy);
  // Pixels already there are uploaded at once, so that no copy of them waits for a draw that may never come
  // (a card's face while it lies face down).
  if (IsReady(*pending_)) TakePendingPixels();
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::Configure(float anisotropy) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A mipmap filter needs a full chain of levels to sample from, so it is set only where the
  // uploads provide one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (mipmaps_ && anisotropy > 1.0f)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

GLuint GlTexture::Id() const {
  if (pending_) {
    // This precedes the take because TakePendingPixels blocks until the pixels exist.
    if (detail_.startNow) detail_.startNow();
    TakePendingPixels();
  } else if (finer_) {
    TakeFinerPixelsWhenReady();
  }
  // One finer decode runs at a time. Holding level 2 and wanting 1 starts a decode at 1; wanting 3
  // starts nothing, so a texture is not made coarser for being drawn smaller. The id stays the
  // same, and the held level is drawn until the new one is uploaded.
  if (!finer_ && detail_.decodeAt && WantedLevel() < heldLevel_) finer_ = detail_.decodeAt(WantedLevel());
  return id_;
}

void GlTexture::NoteDrawnScale(float screenPixelsPerTexel) const {
  // Only the largest scale is kept, so a texture drawn at several sizes has enough detail for the
  // biggest.
  drawnScale_ = std::max(drawnScale_, screenPixelsPerTexel);
  if (detail_.drawn) detail_.drawn->Note(screenPixelsPerTexel);
}

int GlTexture::WantedLevel() const { return DrawnDetail::LevelFor({Width(), Height()}, drawnScale_); }

void GlTexture::Replace(const Image& straightPixels) {
  // Pixels still pending would otherwise be uploaded over the replacement at the next bind. This
  // can block until they are made.
  if (pending_) TakePendingPixels();
  // A finer decode under way shows the old picture, so it is dropped.
  finer_.reset();
  // A texture held at a smaller level is given its whole size again.
  Upload(Premultiplied(straightPixels), heldLevel_ != 0);
  heldLevel_ = 0;
}

// The size is checked against the decoded level, not the full picture: a 512 by 256 texture
// decoded at level 1 must bring 256 by 128 pixels.
bool GlTexture::Fits(const DecodedPixels& decoded) const {
  if (decoded.pixels && decoded.pixels->width == LevelSide(Width(), decoded.level) &&
      decoded.pixels->height == LevelSide(Height(), decoded.level))
    return true;
  Log::Warning("The texture \"" + Name() + "\" is left transparent: " +
               (decoded.pixels ? std::string("its pixels are not of the size announced") : decoded.failure));
  return false;
}

void GlTexture::TakePendingPixels() const {
  // The result of get() lives in the future's shared state, so this local has to last until the
  // upload is done.
  const PixelsInTheMaking pixels = std::move(*pending_);
  pending_.reset();
  const DecodedPixels& decoded = pixels.get();
  if (Fits(decoded)) {
    UploadLevels(decoded, WantedLevel());
    return;
  }
  const std::array<std::uint8_t, 4> clear{0, 0, 0, 0};
  glBindTexture(GL_TEXTURE_2D, id_);
  // A texture without an image samples as opaque black; one clear texel makes it draw nothing
  // under premultiplied blending.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  // Nothing better can come from a file that failed.
  detail_.decodeAt = nullptr;
}

void GlTexture::TakeFinerPixelsWhenReady() const {
  if (!IsReady(*finer_)) return;
  const PixelsInTheMaking pixels = std::move(*finer_);
  finer_.reset();
  const DecodedPixels& decoded = pixels.get();
  // A file that cannot be read again keeps the level it gave before.
  if (!decoded.pixels || !Fits(decoded)) {
    // Without this, Id would start the same failing decode again on a later bind.
    detail_.decodeAt = nullptr;
    return;
  }
  UploadLevels(decoded, WantedLevel());
}

// Take a decode at level 1 with three smaller images. Wanting level 3 skips two, so smaller[1] and
// smaller[2] become GL levels 0 and 1 and heldLevel_ is 3. Wanting level 0 skips none and holds
// level 1.
void GlTexture::UploadLevels(const DecodedPixels& decoded, int wanted) const {
  // Only the decoded level and the ones after it are there: a finer one has to be decoded again.
  const std::size_t skip =
      std::min(static_cast<std::size_t>(std::max(wanted - decoded.level, 0)), decoded.smaller.size());
  const Image& first = skip == 0 ? *decoded.pixels : decoded.smaller[skip - 1];
  heldLevel_ = decoded.level + static_cast<int>(skip);
  // With no smaller images to copy, Upload has the driver build the chain, if the texture has
  // mipmaps at all.
  if (!mipmaps_ || decoded.smaller.empty()) {
    Upload(first, true);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint level = 0;
  for (std::size_t i = skip; i <= decoded.smaller.size(); ++i, ++level) {
    const Image& image = i == 0 ? *decoded.pixels : decoded.smaller[i - 1];
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // The loop leaves level one past the last upload. Capping the chain there keeps the texture
  // complete even if it ends before 1 by 1, and hides levels left from an earlier upload.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
}

void GlTexture::Upload(const Image& premultiplied, bool firstTime) const {
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (firstTime) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.width, premultiplied.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, premultiplied.rgba.data());
    // 1000 is GL's default. It lifts a cap set by UploadLevels, which would otherwise stop
    // glGenerateMipmap short.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, premultiplied.width, premultiplied.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied.rgba.data());
  }
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
