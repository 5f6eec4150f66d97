#include "scene/CardTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/Card.h"
#include "game/table/LayerName.h"
#include "scene/CardShadow.h"
#include "scene/TableLayout.h"

namespace scene {

namespace {
constexpr const char* CARD_OBJECT_NAME = "Card";

void AddSide(engine::Scene& scene, engine::SceneObject& card, const char* name, float turnDegrees) {
  engine::SceneObject& side = scene.CreateObject(name, &card.GetTransform());
  side.GetTransform().SetLocalPosition(glm::vec3(0.0f));
  side.GetTransform().SetLocalEulerAngles({0.0f, turnDegrees, 0.0f});
  auto& renderer = side.AddComponent<engine::SpriteRenderer>();
  renderer.SetOneSided(true);
  renderer.SetSortingLayerName(game::LayerName::ATTACHED_CARD);
}
}  // namespace

engine::Template CardTemplate() {
  return [](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& card = scene.CreateObject(CARD_OBJECT_NAME);
    card.SetLayer(TableLayout::CARD_PHYSICS_LAYER);
    // Facing away from the camera on an unturned card: the card shows its face once turned half a turn.
    AddSide(scene, card, "Face", 180.0f);
    AddSide(scene, card, "Back", 0.0f);
    card.AddComponent<engine::BoxCollider>(glm::vec3(TableLayout::CARD_SIZE, 0.0f));
    AddCardShadow(card);
    // Last, so that it finds its renderers and collider when it is created.
    card.AddComponent<game::Card>();
    return card;
  };
}

}  // namespace scene
