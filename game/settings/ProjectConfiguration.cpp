/*
 * Finds the record of the current edition on first demand and keeps it in a function-local static.
 * AppName goes through GameFlavor as well, so it too may load the database and throw.
 */
#include "game/settings/ProjectConfiguration.h"

#include <string>

#include "engine/resources/MissingResource.h"
#include "game/settings/GameFlavorDatabase.h"

namespace game {

namespace {

std::string FlavorName(GameFlavorId flavor) {
  switch (flavor) {
    case GameFlavorId::ARDENT:
      return "ARDENT";
    case GameFlavorId::KORVAL:
      return "KORVAL";
    case GameFlavorId::TAVERNO:
      return "TAVERNO";
  }
  // An enum variable can hold a number without a name, and the error text must still show it: 7
  // gives "7".
  return std::to_string(static_cast<int>(flavor));
}

}  // namespace

const game::GameFlavor& ProjectConfiguration::GameFlavor() {
  std::optional<game::GameFlavor>& cached = CachedGameFlavor();
  if (cached) return *cached;
  const GameFlavorDatabase database = GameFlavorDatabase::Load();
  const game::GameFlavor* current = database.FindFirst(database.CurrentGameFlavor);
  if (current == nullptr) {
    throw engine::MissingResource("Resource \"" + std::string(GameFlavorDatabase::PATH) +
                                  "\" has no record for its current edition " +
                                  FlavorName(database.CurrentGameFlavor));
  }
  // Copied, because current points into the local database, which is gone after the return.
  cached = *current;
  return *cached;
}

std::string_view ProjectConfiguration::AppName() {
  return GameFlavor().Flavor == GameFlavorId::KORVAL ? FEEDBACK_APP_NAME_ANDROID_KORVAL
                                                     : FEEDBACK_APP_NAME_ANDROID;
}

// Ends the life of the record, so references obtained from GameFlavor() earlier must not be used
// afterwards.
void ProjectConfiguration::Reset() { CachedGameFlavor().reset(); }

std::optional<game::GameFlavor>& ProjectConfiguration::CachedGameFlavor() {
  static std::optional<game::GameFlavor> gameFlavor;
  return gameFlavor;
}

}  // namespace game
