#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {

// Loads sprites from PNG files once and shares them: every caller asking for the same file gets the same
// sprite, and sprites of one file at different scales share one texture. Textures get mipmaps.
class SpriteLoader {
 public:
  explicit SpriteLoader(RenderDevice& device) : device_(device) {}

  // The loader the game's components use; Current() throws std::logic_error when none is set.
  static SpriteLoader& Current();
  static bool HasCurrent();
  static void SetCurrent(SpriteLoader* loader);

  // A resource path without extension ("Sprites/spot_highlight"), found in the data folder as .png. A
  // missing or unreadable sprite logs one line (once per path) and gives nullptr: the caller decides
  // whether it can do without.
  std::shared_ptr<Sprite> Load(std::string_view resourcePath,
                               float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);
  // The same, but only the file's header is read now: its pixels are decoded the first time the sprite's
  // texture is asked for (Sprite::Deferred). The loader must outlive the sprites it made this way.
  std::shared_ptr<Sprite> LoadDeferred(std::string_view resourcePath,
                                       float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);
  // A PNG file anywhere; the sprite is named after the file without its extension.
  std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file,
                                   float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);

  // Forgets every sprite and texture (those still held elsewhere stay alive with their holders).
  void Clear();

 private:
  std::shared_ptr<Texture> TextureFor(const std::filesystem::path& file);
  // Returns true the first time a path fails, so that the log has one line per missing sprite.
  bool FirstFailure(const std::string& path) { return failed_.insert(path).second; }

  RenderDevice& device_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::pair<std::string, float>, std::shared_ptr<Sprite>> sprites_;
  std::set<std::string> failed_;
};

}  // namespace engine
