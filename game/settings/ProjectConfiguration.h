#pragma once

#include <optional>
#include <string_view>

#include "game/settings/GameFlavor.h"

namespace game {

// The edition this build runs as, read once from the flavor database and kept for the whole run.
//
// Without its edition's record the game cannot decide which tools and counters to show or how its clock
// runs, so a missing or damaged database, or one without a record for its own current edition, throws
// engine::MissingResource with one line naming the resource; start-up shows that line and stops. Nothing
// is cached then, so a corrected database is read on the next attempt.
class ProjectConfiguration {
 public:
  static constexpr std::string_view FEEDBACK_APP_NAME_ANDROID = "VELMORA_ANDROID";
  static constexpr std::string_view FEEDBACK_APP_NAME_ANDROID_KORVAL = "VELMORA_ANDROID_KORVAL";
  static constexpr std::string_view FEEDBACK_APP_NAME_IPHONE = "VELMORA_IPHONE";
  static constexpr std::string_view FEEDBACK_APP_NAME_IPAD = "VELMORA_IPAD";

  static const game::GameFlavor& GameFlavor();

  // The name under which the app identifies itself to a feedback service.
  static std::string_view AppName();

  // Forgets the cached record, so that a test can start from another database.
  static void Reset();

 private:
  static std::optional<game::GameFlavor>& CachedGameFlavor();
};

}  // namespace game
