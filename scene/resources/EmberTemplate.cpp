#include "scene/resources/EmberTemplate.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/render/SpriteLoader.h"
#include "game/table/LayerName.h"
#include "scene/TableLayout.h"
#include "scene/resources/EffectArt.h"

namespace scene {

namespace {
constexpr const char* NAME = "EmberFX";
constexpr float BIRTHS_PER_SECOND = 60.0f;
constexpr float MIN_LIFETIME = 0.7f;
constexpr float MAX_LIFETIME = 0.9f;
// Heat lifts them: a slow start that keeps gaining height.
constexpr glm::vec3 LIFT{0.0f, 0.8f, 0.0f};

engine::ColorGradient Cooling() {
  return engine::ColorGradient({{0.0f, {1.0f, 0.78f, 0.32f, 1.0f}},
                                {0.45f, {1.0f, 0.42f, 0.10f, 0.85f}},
                                {1.0f, {0.70f, 0.08f, 0.02f, 0.0f}}});
}
}  // namespace

game::PoolTemplate EmberTemplate() {
  auto sprite = engine::SpriteLoader::Current().Load(EffectArt::EMBER);
  return game::PoolTemplate(NAME, [sprite](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& embers = scene.CreateObject(NAME);
    auto& emitter = embers.AddComponent<engine::ParticleEmitter>();
    emitter.SetSprite(sprite);
    emitter.SetRate(BIRTHS_PER_SECOND);
    emitter.SetLifetime(MIN_LIFETIME, MAX_LIFETIME);
    emitter.SetStartSpeed(0.4f, 1.0f);
    emitter.SetDirection({0.0f, 1.0f, 0.0f}, 30.0f);
    // Over the whole card, which burns away all at once.
    emitter.SetSpawnExtents(glm::vec3(TableLayout::CARD_SIZE * 0.5f, 0.0f));
    emitter.SetGravity(LIFT);
    emitter.SetSizeOverLife(0.22f, 0.04f);
    emitter.SetColorOverLife(Cooling());
    emitter.SetMaxParticles(200);
    emitter.SetPlaysWhenEnabled(true);
    emitter.SetSortingLayerName(game::LayerName::FX);
    return embers;
  });
}

}  // namespace scene
