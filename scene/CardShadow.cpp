#include "scene/CardShadow.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShadow.h"
#include "scene/TableLayout.h"

namespace scene {

namespace {
// The light stands a little to the left of the player and above the table. A resting card's shadow is a thin
// dark rim just below it, enough to lift it off the felt; the cards of a fan hide one another's shadows, so
// no rim shows between them. Its offset and spread stay within half its softness, so that its middle lies
// wholly under the card and only its rim is drawn.
constexpr engine::SpriteShadow::Look RESTING{{0.02f, -0.05f}, 0.02f, 0.16f, 0.55f};
constexpr engine::SpriteShadow::Look LIFTED{{0.14f, -0.3f}, 0.12f, 0.5f, 0.42f};
}  // namespace

void AddCardShadow(engine::SceneObject& card) {
  std::vector<const engine::SpriteRenderer*> sides;
  for (const engine::SpriteRenderer* side : card.CollectInChildren<engine::SpriteRenderer>(true)) {
    sides.push_back(side);
  }
  auto& shadow = card.AddComponent<engine::SpriteShadow>();
  shadow.SetCasters(std::move(sides));
  shadow.SetSize(TableLayout::CARD_SIZE);
  shadow.SetOpaqueCasters(true);
  shadow.SetLooks(RESTING, LIFTED);
}

}  // namespace scene
