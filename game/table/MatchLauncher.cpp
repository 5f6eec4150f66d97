#include "game/table/MatchLauncher.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "game/settings/SavedGame.h"
#include "game/table/GameHandler.h"

namespace game {

void MatchLauncher::OnFirstFrame() {
  gameHandler->Object().SetActive(true);
  if (const std::optional<SavedGame> savedGame = gameHandler->GetStoredMatch()) {
    gameHandler->StartSavedGame(*savedGame);
  } else {
    gameHandler->StartGame();
  }
  SetEnabled(false);
}

}  // namespace game
