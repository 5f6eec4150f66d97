#include "game/table/GameDebug.h"

namespace game {

namespace {
bool alwaysAutoCompletable = false;
}  // namespace

bool GameDebug::AlwaysAutoCompletable() { return alwaysAutoCompletable; }

void GameDebug::SetAlwaysAutoCompletable(bool enabled) { alwaysAutoCompletable = enabled; }

}  // namespace game
