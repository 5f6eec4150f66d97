/*
 * Copies the spots' pile pointers into a new vector; tableSpots must be set.
 */
#include "scene/TableHandles.h"

#include "game/table/TableSpots.h"

namespace scene {

std::vector<game::Pile*> TableHandles::Piles() const {
  return std::vector<game::Pile*>(tableSpots->piles.begin(), tableSpots->piles.end());
}

}  // namespace scene
