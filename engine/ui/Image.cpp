/*
 * Builds the quads that draw a sprite, a texture region or a plain colour. The setters clear each
 * other's source, and the source getters ask the sprite first, so the texture, the coordinates and
 * the pixel size BuildMesh reads describe the same picture. BuildMesh then takes one of three
 * paths: nine cells at most, a fitted quad or a stretched one.
 */
#include "engine/ui/Image.h"

#include <utility>

#include <glm/common.hpp>

#include "engine/ui/NineSlice.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

Rect FitInside(const Rect& area, glm::vec2 source) {
  if (source.x <= 0.0f || source.y <= 0.0f || area.IsEmpty()) return area;
  // The smaller ratio wins, so neither side overflows: a 50 by 50 source in a 200 by 100 area
  // scales by min(4, 2) = 2 and is drawn 100 by 100.
  const float scale = glm::min(area.size.x / source.x, area.size.y / source.y);
  const glm::vec2 size = source * scale;
  return {area.Center() - size * 0.5f, size};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  texture_.reset();
}

void Image::SetTexture(std::shared_ptr<Texture> texture, glm::vec4 uvRect) {
  texture_ = std::move(texture);
  uvRect_ = uvRect;
  sprite_.reset();
}

const Texture* Image::GetTexture() const {
  if (sprite_ != nullptr) return sprite_->GetTexture().get();
  return texture_.get();
}

glm::vec4 Image::SourceUvRect() const {
  if (sprite_ != nullptr) return sprite_->UvRect();
  return uvRect_;
}

glm::vec2 Image::SourcePixels() const {
  if (sprite_ != nullptr) return {sprite_->PixelRegion().z, sprite_->PixelRegion().w};
  if (texture_ != nullptr) {
    const glm::vec2 extent(uvRect_.z - uvRect_.x, uvRect_.w - uvRect_.y);
    // A mirrored uvRect has a negative extent, while its pixel size must stay positive.
    return glm::abs(extent) * glm::vec2(texture_->Width(), texture_->Height());
  }
  return glm::vec2(0.0f);
}

VisualMesh Image::BuildMesh(RenderDevice& /*device*/, float groupAlpha) {
  VisualMesh mesh;
  const Color color = DrawColor(groupAlpha);
  if (color.a <= 0.0f) return mesh;
  mesh.texture = GetTexture();
  const Rect area = GetRectTransform().LocalRect();
  const glm::vec4 uvRect = SourceUvRect();
  // Slicing comes first, so the aspect setting has no effect once a border is set.
  if (mesh.texture != nullptr && IsSliced()) {
    for (const NineSlice::Cell& cell : NineSlice::Cut(area, SourcePixels(), borders_, uvRect)) {
      mesh.quads.push_back(ToScreen(cell.area, cell.uvRect, color));
    }
    return mesh;
  }
  const Rect drawn = mesh.texture != nullptr && preserveAspect_ ? FitInside(area, SourcePixels()) : area;
  if (!drawn.IsEmpty()) mesh.quads.push_back(ToScreen(drawn, uvRect, color));
  return mesh;
}

}  // namespace engine::ui
