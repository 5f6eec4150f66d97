#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {

namespace {
glm::ivec4 WholeTexture(const std::shared_ptr<Texture>& texture) {
  if (texture == nullptr) throw std::invalid_argument("A sprite needs a texture");
  return {0, 0, texture->Width(), texture->Height()};
}
}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : Sprite(std::move(name), texture, WholeTexture(texture), pixelsPerUnit) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, glm::ivec4 pixelRegion,
               float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      region_(pixelRegion),
      pixelsPerUnit_(pixelsPerUnit) {
  if (texture_ == nullptr) throw std::invalid_argument("Sprite \"" + name_ + "\" needs a texture");
  const bool inside = region_.x >= 0 && region_.y >= 0 && region_.z > 0 && region_.w > 0 &&
                      region_.x + region_.z <= texture_->Width() &&
                      region_.y + region_.w <= texture_->Height();
  if (!inside) throw std::invalid_argument("Sprite \"" + name_ + "\" lies outside its texture");
  if (!(pixelsPerUnit_ > 0))
    throw std::invalid_argument("Sprite \"" + name_ + "\" needs positive pixels per unit");
}

glm::vec2 Sprite::Size() const { return glm::vec2(region_.z, region_.w) / pixelsPerUnit_; }

glm::vec4 Sprite::UvRect() const {
  const glm::vec2 textureSize(texture_->Width(), texture_->Height());
  return {region_.x / textureSize.x, region_.y / textureSize.y, (region_.x + region_.z) / textureSize.x,
          (region_.y + region_.w) / textureSize.y};
}

}  // namespace engine
