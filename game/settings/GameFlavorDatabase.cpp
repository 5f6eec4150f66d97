/*
 * Loads the flavor records from the game's resources and finds one by its id.
 */
#include "game/settings/GameFlavorDatabase.h"

#include <algorithm>

#include "engine/resources/Resources.h"

namespace game {

GameFlavorDatabase GameFlavorDatabase::Load() {
  return engine::Resources::RequireRecord<GameFlavorDatabase>(PATH);
}

// The pointer aims into GameFlavors, so it must not outlive this database.
const GameFlavor* GameFlavorDatabase::FindFirst(GameFlavorId flavor) const {
  const auto found = std::ranges::find(GameFlavors, flavor, &GameFlavor::Flavor);
  return found == GameFlavors.end() ? nullptr : &*found;
}

}  // namespace game
