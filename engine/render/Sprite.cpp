/*
 * Ties a pixel region of a texture to a size in world units. A sprite either holds its texture
 * from construction or shares a PendingTexture, which GetTexture resolves at the first request.
 * Both kinds know the texture's size from the start, so Validate, Size and UvRect need no pixels,
 * and a bad region is refused at construction rather than when drawn.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

// While load is set, nobody has asked for the texture yet; afterwards load is empty and texture
// holds the result, null if loading failed.
struct Sprite::PendingTexture {
  explicit PendingTexture(std::function<std::shared_ptr<Texture>()> loader) : load(std::move(loader)) {}

  std::function<std::shared_ptr<Texture>()> load;
  std::shared_ptr<Texture> texture;
};

namespace {
// Runs before the constructor it feeds can make its own null check, so it must test the pointer
// before reading the size.
glm::ivec4 WholeTexture(const std::shared_ptr<Texture>& texture) {
  if (texture == nullptr) throw std::invalid_argument("A sprite needs a texture");
  return {0, 0, texture->Width(), texture->Height()};
}
}  // namespace

// The texture is passed on as a copy: WholeTexture reads it in the same argument list, where a
// move might happen first.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : Sprite(std::move(name), texture, WholeTexture(texture), pixelsPerUnit) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, glm::ivec4 pixelRegion,
               float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      textureSize_(texture_ != nullptr ? glm::ivec2(texture_->Width(), texture_->Height()) : glm::ivec2(0)),
      region_(pixelRegion),
      pixelsPerUnit_(pixelsPerUnit) {
  if (texture_ == nullptr) throw std::invalid_argument("Sprite \"" + name_ + "\" needs a texture");
  Validate();
}

Sprite::Sprite(std::string name, glm::ivec2 textureSize, float pixelsPerUnit,
               std::function<std::shared_ptr<Texture>()> load)
    : name_(std::move(name)),
      pending_(std::make_shared<PendingTexture>(std::move(load))),
      textureSize_(textureSize),
      region_(0, 0, textureSize.x, textureSize.y),
      pixelsPerUnit_(pixelsPerUnit) {
  if (!pending_->load)
    throw std::invalid_argument("Sprite \"" + name_ + "\" needs a way to load its texture");
  Validate();
}

std::shared_ptr<Sprite> Sprite::Deferred(std::string name, glm::ivec2 textureSize, float pixelsPerUnit,
                                         std::function<std::shared_ptr<Texture>()> load) {
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), textureSize, pixelsPerUnit, std::move(load)));
}

// Copying the sprite copies the pending_ pointer, not what it points to, so a load run through
// either sprite serves both.
std::shared_ptr<Sprite> Sprite::Renamed(std::string name) const {
  auto copy = std::make_shared<Sprite>(*this);
  copy->name_ = std::move(name);
  return copy;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
  if (pending_ == nullptr) return texture_;
  if (pending_->load) {
    // Cleared first: a load that fails is not tried again at every frame.
    const auto load = std::move(pending_->load);
    // A moved-from function may still hold something; setting it to null is what marks the load as
    // done here and in IsLoaded.
    pending_->load = nullptr;
    std::shared_ptr<Texture> loaded = load();
    // A file replaced by one of another size would draw a wrong part of it.
    if (loaded != nullptr && (loaded->Width() != textureSize_.x || loaded->Height() != textureSize_.y)) {
      Log::Warning("Sprite \"" + name_ + "\" changed size since it was listed; it is not drawn");
      loaded = nullptr;
    }
    pending_->texture = std::move(loaded);
  }
  return pending_->texture;
}

// Also true after a failed load: it tells that no load is waiting, not that there is a texture.
bool Sprite::IsLoaded() const { return pending_ == nullptr || !pending_->load; }

void Sprite::Validate() const {
  const bool inside = region_.x >= 0 && region_.y >= 0 && region_.z > 0 && region_.w > 0 &&
                      region_.x + region_.z <= textureSize_.x && region_.y + region_.w <= textureSize_.y;
  if (!inside) throw std::invalid_argument("Sprite \"" + name_ + "\" lies outside its texture");
  // Written as a negation so that NaN is refused as well.
  if (!(pixelsPerUnit_ > 0))
    throw std::invalid_argument("Sprite \"" + name_ + "\" needs positive pixels per unit");
}

glm::vec2 Sprite::Size() const { return glm::vec2(region_.z, region_.w) / pixelsPerUnit_; }

// A region at (100, 50) of 200 x 100 pixels in a 400 x 200 texture gives 0.25, 0.25, 0.75, 0.75.
glm::vec4 Sprite::UvRect() const {
  const glm::vec2 textureSize(textureSize_);
  return {region_.x / textureSize.x, region_.y / textureSize.y, (region_.x + region_.z) / textureSize.x,
          (region_.y + region_.w) / textureSize.y};
}

}  // namespace engine
