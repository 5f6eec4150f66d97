#include "scene/resources/EmberTemplate.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/render/SpriteLoader.h"
#include "game/table/LayerName.h"
#include "scene/TableLayout.h"
#include "scene/resources/EffectArt.h"

namespace scene {

namespace {
constexpr const char* NAME = "EmberFX";
// Per burning card; the burn thins them as the face runs out.
constexpr float BIRTHS_PER_SECOND = 16.0f;
constexpr float MIN_LIFETIME = 0.45f;
constexpr float MAX_LIFETIME = 0.9f;
constexpr float MIN_SPEED = 0.6f;
constexpr float MAX_SPEED = 1.8f;
constexpr float SPREAD_DEGREES = 38.0f;
// Heat lifts them: a quick start off the card that keeps gaining height.
constexpr glm::vec3 LIFT{0.0f, 1.6f, 0.0f};
constexpr float BIRTH_SIZE = 0.15f;
constexpr float DEATH_SIZE = 0.04f;
// Each spark is drawn out along its flight, a short glowing streak rather than a dot.
constexpr float STREAK_SECONDS = 0.06f;
constexpr int MOST_SPARKS = 40;

// Born yellow-hot, cooling through orange to a dull red that fades out. They add light to what lies behind
// them, so they lean to red: over the felt they then still read orange rather than pale yellow.
engine::ColorGradient Cooling() {
  return engine::ColorGradient({{0.0f, {1.0f, 0.62f, 0.22f, 1.0f}},
                                {0.25f, {1.0f, 0.36f, 0.06f, 0.95f}},
                                {0.65f, {0.8f, 0.14f, 0.02f, 0.7f}},
                                {1.0f, {0.35f, 0.03f, 0.0f, 0.0f}}});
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
    emitter.SetStartSpeed(MIN_SPEED, MAX_SPEED);
    emitter.SetDirection({0.0f, 1.0f, 0.0f}, SPREAD_DEGREES);
    // Over the whole card, whose face burns away from edges all over it at once.
    emitter.SetSpawnExtents(glm::vec3(TableLayout::CARD_SIZE * 0.5f, 0.0f));
    emitter.SetGravity(LIFT);
    emitter.SetSizeOverLife(BIRTH_SIZE, DEATH_SIZE);
    emitter.SetVelocityStretch(STREAK_SECONDS);
    emitter.SetColorOverLife(Cooling());
    emitter.SetMaxParticles(MOST_SPARKS);
    emitter.SetPlaysWhenEnabled(true);
    emitter.SetSortingLayerName(game::LayerName::FX);
    return embers;
  });
}

}  // namespace scene
