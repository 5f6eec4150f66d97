#include "engine/render/SpriteRenderer.h"

#include <vector>

#include <glm/common.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  size_.reset();
}

glm::vec2 SpriteRenderer::Size() const {
  if (size_) return *size_;
  return sprite_ != nullptr ? sprite_->Size() : glm::vec2(0.0f);
}

void SpriteRenderer::SetMaterial(std::shared_ptr<const Material> material) {
  shared_ = material != nullptr ? std::move(material) : Material::DefaultSprite();
  own_.reset();
}

Material& SpriteRenderer::OwnMaterial() {
  if (own_ == nullptr) own_ = shared_->Clone();
  return *own_;
}

glm::vec3 SpriteRenderer::SortingPosition() const { return GetTransform().Position(); }

namespace {
// A tile grid far beyond any screen is a mistake in the scene, not a pattern to draw quad by quad.
constexpr int MAX_TILES = 4096;
}  // namespace

void SpriteRenderer::Submit(const Camera&, SpriteSubmission& submission) const {
  if (sprite_ == nullptr) return;
  const glm::vec2 size = Size();
  const glm::vec2 half = size * 0.5f;
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  auto corner = [&toWorld](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
  // left, bottom, right, top in the area's local units, and the part of the sprite's rectangle it shows.
  auto quadOf = [&](glm::vec4 area, glm::vec4 uv) {
    return SpriteQuad{
        {corner(area.x, area.y), corner(area.z, area.y), corner(area.z, area.w), corner(area.x, area.w)},
        uv,
        color_};
  };
  const glm::vec4 uv = sprite_->UvRect();
  const SpriteLook look{&GetMaterial(), sprite_->GetTexture().get(), Object().Name(), sprite_->Name(),
                        oneSided_};
  const bool tiled = tileSize_ && tileSize_->x > 0 && tileSize_->y > 0;
  // Counted in floats: a tiny tile or a huge area gives counts no int holds, nor their product.
  const glm::vec2 count = tiled ? glm::ceil(size / *tileSize_ - 1e-4f) : glm::vec2(1.0f);
  if (!tiled || !(count.x >= 1.0f && count.y >= 1.0f && count.x * count.y <= MAX_TILES)) {
    const SpriteQuad quad = quadOf({-half.x, -half.y, half.x, half.y}, uv);
    submission.Add(look, std::span<const SpriteQuad>(&quad, 1));
    return;
  }
  const glm::ivec2 tiles(count);
  std::vector<SpriteQuad> quads;
  quads.reserve(static_cast<std::size_t>(tiles.x * tiles.y));
  const glm::vec2 tile = *tileSize_;
  for (int row = 0; row < tiles.y; ++row) {
    for (int column = 0; column < tiles.x; ++column) {
      const glm::vec2 from = -half + tile * glm::vec2(column, row);
      const glm::vec2 to = glm::min(from + tile, half);
      // The part of the tile that fits: u from the left, v from the top row of the sprite.
      const glm::vec2 shown = (to - from) / tile;
      const float right = uv.x + (uv.z - uv.x) * shown.x;
      const float top = uv.w - (uv.w - uv.y) * shown.y;
      quads.push_back(quadOf({from.x, from.y, to.x, to.y}, {uv.x, top, right, uv.w}));
    }
  }
  submission.Add(look, quads);
}

}  // namespace engine
