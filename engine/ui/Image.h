#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

// A picture stretched over its rectangle: a sprite, a texture region, or with neither a plain colour.
class Image : public Visual {
 public:
  // Either source replaces the other.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  // uvRect: left, top, right, bottom in texture coordinates (v = 0 is the top row).
  void SetTexture(std::shared_ptr<Texture> texture, glm::vec4 uvRect = {0.0f, 0.0f, 1.0f, 1.0f});
  const Texture* GetTexture() const;

  // left, bottom, right, top in source pixels; all zero draws the picture stretched whole.
  glm::vec4 NineSliceBorders() const { return borders_; }
  void SetNineSliceBorders(glm::vec4 borders) { borders_ = borders; }
  // Fits the whole picture inside the rectangle at its own proportions, centred; sliced pictures stretch.
  bool PreservesAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  VisualMesh BuildMesh(RenderDevice& device, float groupAlpha) override;

 private:
  glm::vec4 SourceUvRect() const;
  glm::vec2 SourcePixels() const;
  bool IsSliced() const { return borders_ != glm::vec4(0.0f); }

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Texture> texture_;
  glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 borders_{0.0f};
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
