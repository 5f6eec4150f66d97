/*
 * Gathers the spots of the table behind one object, so callers can visit them as a uniform list or
 * find one by name. The bulk operations work through the same pointers that the scene filled in,
 * so the wiring has to be finished before any of these methods runs.
 */
#include "game/table/TableSpots.h"

#include "engine/core/SceneObject.h"
#include "game/table/CardSuit.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"

namespace game {

std::vector<TableSpot*> TableSpots::GetAllTableSpots() const {
  std::vector<TableSpot*> spots;
  spots.reserve(TOTAL_FOUNDATIONS + TOTAL_PILES + 2);
  spots.insert(spots.end(), foundations.begin(), foundations.end());
  spots.insert(spots.end(), piles.begin(), piles.end());
  spots.push_back(stock);
  spots.push_back(waste);
  return spots;
}

// Stock and waste are tested before the piles and foundations. Each pointer is dereferenced
// unchecked, so none may be null.
TableSpot* TableSpots::GetTableSpotByName(std::string_view name) const {
  if (stock->Object().Name() == name) return stock;
  if (waste->Object().Name() == name) return waste;
  for (Pile* pile : piles) {
    if (pile->Object().Name() == name) return pile;
  }
  for (Foundation* foundation : foundations) {
    if (foundation->Object().Name() == name) return foundation;
  }
  return nullptr;
}

void TableSpots::SetMovementDoneListener(const std::function<void()>& action) {
  for (TableSpot* spot : GetAllTableSpots()) spot->MovementDoneAction = action;
}

void TableSpots::ClearFoundationsSuit() {
  for (Foundation* foundation : foundations) foundation->SetSuit(CardSuit::NONE);
}

// An offset built from the difference of two positions: left-handed, x 0 to 3 gives 1.5;
// right-handed, -3 to 0 gives -1.5.
glm::vec3 TableSpots::GetFoundationsCenter(bool isRightHandedMode) const {
  const glm::vec3 first = foundations.front()->GetTransform().Position();
  const glm::vec3 last = foundations.back()->GetTransform().Position();
  const float side = isRightHandedMode ? -1.0f : 1.0f;
  return side * (last - first) * 0.5f;
}

}  // namespace game
