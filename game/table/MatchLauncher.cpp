/*
 * Runs once, on the first frame: it activates the match controller, resumes the stored match or
 * starts a new one, plays one of two songs if there is a repository, and then disables itself.
 */
#include "game/table/MatchLauncher.h"

#include <optional>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/resources/SongRepository.h"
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
  if (songRepository != nullptr) {
    if (engine::Random::Range(0, 2) == 0) {
      songRepository->PlaySong1();
    } else {
      songRepository->PlaySong2();
    }
  }
  SetEnabled(false);
}

}  // namespace game
