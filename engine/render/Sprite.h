#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// A named region of a texture with a size in world units, pivoted at its centre.
class Sprite {
 public:
  // The card art is 420 x 588 pixels for a card of 1.5 x 2.1 units.
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 280.0f;

  // The whole texture.
  Sprite(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
  // pixelRegion: x, y, width, height in texture pixels from the top-left. Throws std::invalid_argument for a
  // region outside the texture, an empty one, or pixels per unit that are not positive.
  Sprite(std::string name, std::shared_ptr<Texture> texture, glm::ivec4 pixelRegion, float pixelsPerUnit);

  // A sprite of a whole texture of textureSize pixels whose pixels are loaded by `load` the first time
  // anything asks for its texture, so that art which may never be shown (the styles not chosen) costs
  // nothing until it is. A load that fails leaves the sprite without a texture (drawn as plain colour).
  static std::shared_ptr<Sprite> Deferred(std::string name, glm::ivec2 textureSize, float pixelsPerUnit,
                                          std::function<std::shared_ptr<Texture>()> load);

  // The same sprite under another name, sharing its texture (or its pending load).
  std::shared_ptr<Sprite> Renamed(std::string name) const;

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const;
  bool IsLoaded() const;
  glm::ivec4 PixelRegion() const { return region_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec2 Size() const;
  // left, top, right, bottom in texture coordinates (v = 0 is the top row).
  glm::vec4 UvRect() const;

 private:
  Sprite(std::string name, glm::ivec2 textureSize, float pixelsPerUnit,
         std::function<std::shared_ptr<Texture>()> load);
  void Validate() const;

  // The load still to run and the texture it gave, one for a deferred sprite and all its renamed copies,
  // so that the pixels are decoded once whichever copy is drawn first.
  struct PendingTexture;

  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<PendingTexture> pending_;
  glm::ivec2 textureSize_;
  glm::ivec4 region_;
  float pixelsPerUnit_;
};

}  // namespace engine
