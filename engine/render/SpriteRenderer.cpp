#include "engine/render/SpriteRenderer.h"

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

void SpriteRenderer::Submit(const Camera&, SpriteSubmission& submission) const {
  if (sprite_ == nullptr) return;
  const glm::vec2 half = Size() * 0.5f;
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  auto corner = [&toWorld](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
  const SpriteQuad quad{
      {corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y), corner(-half.x, half.y)},
      sprite_->UvRect(),
      color_};
  const SpriteLook look{&GetMaterial(), sprite_->GetTexture().get(), Object().Name(), sprite_->Name(),
                        oneSided_};
  submission.Add(look, std::span<const SpriteQuad>(&quad, 1));
}

}  // namespace engine
