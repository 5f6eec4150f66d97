/*
 * Makes the template for a selection frame: one object that carries both the additive sprite and
 * the pulse that works on it.
 */
#include "scene/resources/CardSelectionLayerTemplate.h"

#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/resources/CardSelectionPulse.h"
#include "scene/TableLayout.h"
#include "scene/resources/AdditiveSprite.h"
#include "scene/resources/EffectArt.h"

namespace scene {

namespace {
constexpr const char* NAME = "CardSelectionLayer";
constexpr engine::Color FRAME_COLOR{0.62f, 0.86f, 1.0f, 1.0f};
// The frame's art has room for its glow around a card-sized outline: 460 x 628 pixels around 420 x 588.
constexpr glm::vec2 FRAME_SIZE{TableLayout::CARD_SIZE.x * 460.0f / 420.0f,
                               TableLayout::CARD_SIZE.y * 628.0f / 588.0f};
}  // namespace

game::PoolTemplate CardSelectionLayerTemplate() {
  // Loaded once, when the template is made; the lambda keeps a shared pointer, so the frames built
  // later use the same sprite.
  auto sprite = engine::SpriteLoader::Current().Load(EffectArt::SELECTION);
  return game::PoolTemplate(NAME, [sprite](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& layer = scene.CreateObject(NAME);
    engine::SpriteRenderer& frame = AddAdditiveSprite(layer, sprite, FRAME_SIZE, FRAME_COLOR);
    // The pulse takes the renderer, so the sprite has to be added first.
    layer.AddComponent<game::CardSelectionPulse>(frame);
    return layer;
  });
}

}  // namespace scene
