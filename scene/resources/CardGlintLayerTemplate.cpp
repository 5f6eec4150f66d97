#include "scene/resources/CardGlintLayerTemplate.h"

#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/resources/CardGlintEffect.h"
#include "scene/TableLayout.h"
#include "scene/resources/AdditiveSprite.h"
#include "scene/resources/EffectArt.h"

namespace scene {

namespace {
constexpr const char* NAME = "CardGlintLayer";
// Warm rather than pure white, so that it reads as light on the card and not as a hole in it.
constexpr engine::Color STREAK_COLOR{1.0f, 0.96f, 0.84f, 1.0f};
// The streak travels a little less than the card's width, so that its faded ends never leave the card.
constexpr float SWEEP_HALF_WIDTH = 0.3f * TableLayout::CARD_SIZE.x;
}  // namespace

game::PoolTemplate CardGlintLayerTemplate() {
  auto sprite = engine::SpriteLoader::Current().Load(EffectArt::GLINT);
  return game::PoolTemplate(NAME, [sprite](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& layer = scene.CreateObject(NAME);
    engine::SceneObject& streak = scene.CreateObject("Streak", &layer.GetTransform());
    engine::SpriteRenderer& renderer =
        AddAdditiveSprite(streak, sprite, TableLayout::CARD_SIZE, STREAK_COLOR);
    layer.AddComponent<game::CardGlintEffect>(renderer, SWEEP_HALF_WIDTH);
    return layer;
  });
}

}  // namespace scene
