/*
 * Adds a sprite renderer that draws with the additive material and sets its sprite, size, colour
 * and layer before handing it back for the caller to adjust.
 */
#include "scene/resources/AdditiveSprite.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/LayerName.h"

namespace scene {

namespace {
const std::shared_ptr<const engine::Material>& AdditiveMaterial() {
  // Made at the first call and then shared by the renderers; it is const, so a sprite's tint
  // belongs on its renderer.
  static const std::shared_ptr<const engine::Material> material =
      std::make_shared<engine::Material>(engine::ShaderKind::ADDITIVE);
  return material;
}
}  // namespace

engine::SpriteRenderer& AddAdditiveSprite(engine::SceneObject& object, std::shared_ptr<engine::Sprite> sprite,
                                          glm::vec2 size, const engine::Color& color) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(std::move(sprite));
  renderer.SetSize(size);
  renderer.SetColor(color);
  renderer.SetMaterial(AdditiveMaterial());
  renderer.SetSortingLayerName(game::LayerName::FX);
  return renderer;
}

}  // namespace scene
