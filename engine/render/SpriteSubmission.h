#pragma once

#include <span>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

// How a group of quads is drawn and what the record of the frame calls it.
struct SpriteLook {
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  std::string_view objectName;
  std::string_view spriteName;
  // Drawn only while its front faces the camera.
  bool oneSided = false;
};

// Where world drawables put what they show this frame.
class SpriteSubmission {
 public:
  virtual ~SpriteSubmission() = default;
  virtual void Add(const SpriteLook& look, std::span<const SpriteQuad> quads) = 0;
  // Pieces of one shape that are seen or left out together, all within `outline`: the outline alone is
  // tested against the view and entered in the record of the frame, and it is not drawn.
  virtual void AddPieces(const SpriteLook& look, const SpriteQuad& outline,
                         std::span<const SpriteQuad> pieces) = 0;
};

}  // namespace engine
