/*
 * Reads and writes the auto-complete switch straight in the current SharedState, keeping no copy
 * here.
 */
#include "game/table/GameDebug.h"

#include "game/settings/SharedState.h"

namespace game {

bool GameDebug::AlwaysAutoCompletable() { return SharedState::Current().alwaysAutoCompletable; }

void GameDebug::SetAlwaysAutoCompletable(bool enabled) {
  SharedState::Current().alwaysAutoCompletable = enabled;
}

}  // namespace game
