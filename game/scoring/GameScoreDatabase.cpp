/*
 * Loads the point table from the resource at PATH, or throws.
 */
#include "game/scoring/GameScoreDatabase.h"

#include "engine/resources/Resources.h"

namespace game {

GameScoreDatabase GameScoreDatabase::Load() {
  return engine::Resources::RequireRecord<GameScoreDatabase>(PATH);
}

}  // namespace game
