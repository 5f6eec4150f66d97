/*
 * Assembles the end-of-match celebration and sets the collision rules in the physics world that is
 * current at that moment. The animation receives templates for the floor, the mill and the figure,
 * so building it here does not put the floor into the scene. The caller's camera animation is
 * passed on as it is.
 */
#include "scene/BuildEndGameAnimation.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "game/animation/EndGameAnimation.h"
#include "scene/CelebrationLayout.h"
#include "scene/MillOfCardsTemplate.h"
#include "scene/TableLayout.h"
#include "scene/ZembraFigureTemplate.h"

namespace scene {

namespace {
// Returns a recipe: the floor object is created only when the template is called, in the scene
// given to that call.
engine::Template TableFloorTemplate() {
  return [](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& floor = scene.CreateObject("TableBoxCollider");
    floor.SetLayer(CelebrationLayout::FLOOR_PHYSICS_LAYER);
    // The position is the box's centre, so it lies half the height below the wanted surface. A top
    // at y -4 with a height of 2 puts the centre at -5.
    floor.GetTransform().SetPosition(
        {0.0f, CelebrationLayout::FLOOR_TOP_Y - CelebrationLayout::FLOOR_SIZE.y * 0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>(CelebrationLayout::FLOOR_SIZE)
        .SetMaterial({CelebrationLayout::FLOOR_BOUNCINESS, CelebrationLayout::CARD_FRICTION});
    return floor;
  };
}

void SetPhysicsRules() {
  engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  // Naming the same layer twice switches off contact among the cards themselves; the floor's layer
  // is not named here.
  world.IgnoreLayerCollision(TableLayout::CARD_PHYSICS_LAYER, TableLayout::CARD_PHYSICS_LAYER);
  world.IgnoreLayerCollision(TableLayout::CARD_PHYSICS_LAYER, TableLayout::TABLE_SPOT_PHYSICS_LAYER);
  world.SetSimulationBounds(CelebrationLayout::SIMULATION_MIN, CelebrationLayout::SIMULATION_MAX);
}
}  // namespace

game::EndGameAnimation& BuildEndGameAnimation(engine::Scene& scene, game::CameraAnimation* cameraAnimation) {
  SetPhysicsRules();
  auto& animation = scene.CreateObject("EndGameAnimation").AddComponent<game::EndGameAnimation>();
  animation.cameraAnimation = cameraAnimation;
  animation.burningMaterial = std::make_shared<engine::Material>(engine::ShaderKind::DISSOLVE);
  animation.bouncingCardPhysicMaterial = {CelebrationLayout::CARD_BOUNCINESS,
                                          CelebrationLayout::CARD_FRICTION};
  animation.tableBoxColliderTemplate = TableFloorTemplate();
  animation.millOfCardsTemplate = MillOfCardsTemplate();
  animation.zembraFigureTemplate = ZembraFigureTemplate();
  return animation;
}

}  // namespace scene
