/*
 * Builds the template for a glow that swells and shrinks in a loop until a trigger switches it to
 * a short closing clip. The layer object carries the animator and game::CardShineLayer, while the
 * sprite hangs on a child whose scale the clips drive. The sprite and the graph are made once and
 * shared by the layers built from the template.
 */
#include "scene/resources/CardShineLayerTemplate.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/PropertyBinder.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/resources/CardShineLayer.h"
#include "game/table/LayerName.h"
#include "scene/resources/AdditiveSprite.h"
#include "scene/resources/EffectArt.h"

namespace scene {

namespace {
constexpr const char* NAME = "CardShineLayer";
// Both the child's name and the target of the tracks: the two must match for the clips to find the
// glow.
constexpr const char* GLOW = "Glow";
constexpr engine::Color GLOW_COLOR{1.0f, 0.85f, 0.45f, 0.9f};
// About twice the card's width, so that the light spills well past its edges.
constexpr glm::vec2 GLOW_SIZE{3.2f, 3.2f};
// Under every lifted card: the glow lights the wand's card from behind instead of washing out its face.
constexpr int GLOW_ORDER = -1;
constexpr double PULSE_SECONDS = 1.2;
constexpr double HIDE_SECONDS = 0.3;

engine::AnimationTrack GlowScale(std::vector<engine::AnimationKey> keys) {
  return engine::AnimationTrack(GLOW, std::string(engine::PropertyBinder::LOCAL_SCALE), std::move(keys));
}

std::shared_ptr<const engine::AnimatorGraph> ShineGraph() {
  auto pulse = std::make_shared<engine::AnimationClip>("CardShinePulse", PULSE_SECONDS, true);
  // From 0.9 to 1.1 at 0.6 seconds and back at 1.2, so the glow spans 2.88 to 3.52 units. The
  // first and last keys are equal, which lets the loop restart without a jump.
  pulse->AddTrack(GlowScale({{0.0, glm::vec3(0.9f, 0.9f, 1.0f)},
                             {PULSE_SECONDS / 2, glm::vec3(1.1f, 1.1f, 1.0f)},
                             {PULSE_SECONDS, glm::vec3(0.9f, 0.9f, 1.0f)}}));
  auto hide = std::make_shared<engine::AnimationClip>("CardShineHide", HIDE_SECONDS, false);
  hide->AddTrack(GlowScale({{0.0, glm::vec3(1.0f)}, {HIDE_SECONDS, glm::vec3(0.0f, 0.0f, 1.0f)}}));
  // Placed at the very end of the clip, when the glow has shrunk to nothing.
  hide->AddEvent({HIDE_SECONDS, game::CardShineLayer::HIDDEN_EVENT});

  auto graph = std::make_shared<engine::AnimatorGraph>();
  graph->AddState({game::CardShineLayer::SHINE_STATE, pulse});
  graph->AddState({game::CardShineLayer::HIDE_STATE, hide});
  graph->AddTransition({game::CardShineLayer::SHINE_STATE, game::CardShineLayer::HIDE_STATE,
                        game::CardShineLayer::TRIGGER_HIDE_CARD_SHINNING, false});
  return graph;
}
}  // namespace

game::PoolTemplate CardShineLayerTemplate() {
  auto sprite = engine::SpriteLoader::Current().Load(EffectArt::SHINE);
  auto graph = ShineGraph();
  return game::PoolTemplate(NAME, [sprite, graph](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& layer = scene.CreateObject(NAME);
    engine::SceneObject& glow = scene.CreateObject(GLOW, &layer.GetTransform());
    engine::SpriteRenderer& renderer = AddAdditiveSprite(glow, sprite, GLOW_SIZE, GLOW_COLOR);
    // Replaces the FX layer that AddAdditiveSprite has just set, so this must come after that
    // call.
    renderer.SetSortingLayerName(game::LayerName::DETTACHED_CARD);
    renderer.SetSortingOrder(GLOW_ORDER);
    layer.AddComponent<engine::Animator>(graph);
    // After the animator, which it drives.
    layer.AddComponent<game::CardShineLayer>();
    return layer;
  });
}

}  // namespace scene
