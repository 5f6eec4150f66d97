#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// Draws a sprite in the world at its object's transform, centred on the object, in the plane of the
// object's local x and y axes.
class SpriteRenderer : public Component, public WorldDrawable {
 public:
  // Setting a sprite makes the drawn size follow the new sprite again.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }

  // Straight colour; its alpha fades the sprite. A sprite at alpha 0 is not drawn.
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // In world units before the object's scale: the sprite's own size unless set.
  glm::vec2 Size() const;
  void SetSize(glm::vec2 size) { size_ = size; }

  // Tiled, the sprite is repeated at this size from the area's bottom-left corner across the drawn size,
  // the last row and column cut to fit; a seamless pattern then fills any area at a fixed grain.
  // nullopt stretches the sprite over the area.
  const std::optional<glm::vec2>& TileSize() const { return tileSize_; }
  void SetTileSize(std::optional<glm::vec2> tileSize) { tileSize_ = tileSize; }

  // The shared material until OwnMaterial is called, the renderer's own copy after that.
  const Material& GetMaterial() const { return own_ != nullptr ? *own_ : *shared_; }
  // Shares the material (nullptr restores the default sprite material) and drops any copy of its own.
  void SetMaterial(std::shared_ptr<const Material> material);
  // A copy for this renderer alone, made from the shared material on the first call: one card can burn
  // while the others keep their faces.
  Material& OwnMaterial();
  bool HasOwnMaterial() const { return own_ != nullptr; }

  const std::string& SortingLayerName() const override { return layer_; }
  void SetSortingLayerName(std::string layer) { layer_ = std::move(layer); }
  int SortingOrder() const override { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  // A one-sided sprite is seen only from its front: a card's face and back are two one-sided renderers
  // turned half a turn from each other, so exactly one of them is seen.
  bool IsOneSided() const { return oneSided_; }
  void SetOneSided(bool oneSided) { oneSided_ = oneSided; }

  glm::vec3 SortingPosition() const override;
  void Submit(const Camera& camera, SpriteSubmission& submission) const override;

 protected:
  void OnEnabled() override { RegisterForDrawing(); }
  void OnDisabled() override { UnregisterFromDrawing(); }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_;
  std::optional<glm::vec2> size_;
  std::optional<glm::vec2> tileSize_;
  std::shared_ptr<const Material> shared_ = Material::DefaultSprite();
  std::shared_ptr<Material> own_;
  std::string layer_ = SortingLayers::DEFAULT_LAYER;
  int order_ = 0;
  bool oneSided_ = false;
};

}  // namespace engine
