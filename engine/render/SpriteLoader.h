#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/DrawnDetail.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/resources/WorkerPool.h"

namespace engine {

// Loads sprites from PNG, JPEG or WebP files once and shares them: every caller asking for the same file gets
// the same sprite, and sprites of one file at different scales share one texture. Textures get mipmaps. Only
// a file's header is read on the caller's thread; its pixels are decoded on worker threads, and the texture
// is filled when it is first drawn, so the sprites a scene asks for while it is built are decoded side by
// side. Pictures are decoded at the level they are drawn at (DrawnDetail, learnt from the pictures of the
// same size drawn so far), and decoded again finer when one is drawn larger.
class SpriteLoader {
 public:
  explicit SpriteLoader(RenderDevice& device);
  SpriteLoader(const SpriteLoader&) = delete;
  SpriteLoader& operator=(const SpriteLoader&) = delete;
  ~SpriteLoader();

  // The loader the game's components use; Current() throws std::logic_error when none is set.
  static SpriteLoader& Current();
  static bool HasCurrent();
  static void SetCurrent(SpriteLoader* loader);

  // A resource path without extension ("Sprites/spot_highlight"), found in the data folder as .png, else
  // .jpg, else .webp; its decoding starts at once. A missing sprite, or a file that is no image, logs one
  // line (once per path) and gives nullptr: the caller decides whether it can do without. A file damaged past
  // its header gives a transparent texture and a line in the log when it is first drawn (nullptr at once on
  // the headless device, which looks at pixels as soon as it is given them).
  std::shared_ptr<Sprite> Load(std::string_view resourcePath,
                               float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);
  // The same, but only the file's header is read now: its pixels start decoding the first time the sprite's
  // texture is asked for (Sprite::Deferred), and the sprites asked for in one frame decode side by side. The
  // loader must outlive the sprites it made this way.
  std::shared_ptr<Sprite> LoadDeferred(std::string_view resourcePath,
                                       float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);
  // A PNG file anywhere; the sprite is named after the file without its extension.
  std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file,
                                   float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);

  // Forgets every sprite and texture (those still held elsewhere stay alive with their holders).
  void Clear();

 private:
  // The file for a resource path, or an empty path, logged once.
  std::filesystem::path FindFile(std::string_view resourcePath);
  // The size from the file's header, or nothing, logged once.
  std::optional<glm::ivec2> SizeOf(const std::filesystem::path& file);
  // Decoding starts now, or, for a deferred sprite's picture of a size never drawn yet, once one of its size
  // is drawn or it is itself; the texture is filled when first drawn (RenderDevice::CreateTextureWhenReady).
  std::shared_ptr<Texture> TextureFor(const std::filesystem::path& file, glm::ivec2 size,
                                      bool waitForItsSize);
  // At `level`, or with none at the level the pictures of its size are drawn at when it is decoded.
  std::function<void()> DecodeJob(const std::filesystem::path& file, std::shared_ptr<DrawnDetail> detail,
                                  std::optional<int> level,
                                  std::shared_ptr<std::promise<DecodedPixels>> promise) const;
  // A loader gone by the time a texture asks gives that texture no pixels.
  static void SubmitOrGiveUp(const std::weak_ptr<WorkerPool>& pool, std::function<void()> job,
                             std::promise<DecodedPixels>& promise);
  std::shared_ptr<DrawnDetail> DetailFor(glm::ivec2 size);
  // Returns true the first time a path fails, so that the log has one line per missing sprite.
  bool FirstFailure(const std::string& path) { return failed_.insert(path).second; }

  RenderDevice& device_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::pair<std::string, float>, std::shared_ptr<Sprite>> sprites_;
  std::set<std::string> failed_;
  std::map<std::pair<int, int>, std::shared_ptr<DrawnDetail>> details_;
  // Last, so that its threads end before anything they were given. Shared only so that a texture that
  // outlives the loader, asking for finer pixels, finds it gone.
  std::shared_ptr<WorkerPool> decoders_;
};

}  // namespace engine
