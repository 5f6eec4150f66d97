#include "game/table/TableSpotPositioner.h"

#include "engine/core/Transform.h"
#include "game/table/OrderDepth.h"

namespace game {

glm::vec3 TableSpotPositioner::GetAttachingCardPosition() const {
  return GetCardPosition(GetTransform().ChildCount());
}

glm::vec3 TableSpotPositioner::GetCardPosition(int order) const {
  // Relative to the spot's own depth: with the spots at z 0 this is the card's depth by its order, so a
  // card does not jump when it lands.
  return GetTransform().Position() + glm::vec3(0.0f, 0.0f, OrderDepth::Of(order));
}

}  // namespace game
