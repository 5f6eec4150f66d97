#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/settings/DrawMode.h"
#include "game/settings/PlayerMovementRecord.h"
#include "game/settings/SavedGame.h"
#include "game/settings/SavedGameValidator.h"
#include "game/settings/Stats.h"
#include "game/settings/TableSpotData.h"

namespace game {

// Typed access to what the game keeps between runs in the installed preference store. Absent keys read as
// a first run would see them; damaged ones read the same way (see StoredRecord). The statistics and the
// snapshot are flushed as they are written; the movement history, the mode switches and the deletions
// wait for the next flush. The history belongs to the snapshot: it is written just before it, so that one
// commit stores both.
class Preferences {
 public:
  static constexpr const char* STATS = "STATS";
  static constexpr const char* DRAW_MODE = "DRAW_MODE";
  static constexpr const char* VEGAS_MODE = "VEGAS_MODE";
  static constexpr const char* WINNABLE_DEALS_ONLY = "WINNABLE_DEALS_ONLY";
  static constexpr const char* PLAYER_MOVEMENTS = "PLAYER_MOVEMENTS";
  static constexpr const char* SAVED_GAME = "SAVED_GAME";

  static Stats GetStats();
  static void SaveStats(const Stats& stats);

  static DrawMode GetSavedDrawMode();
  static void SaveDrawMode(DrawMode drawMode);

  static bool IsVegasModeEnabled();
  static void SaveVegasMode(bool enable);

  // New matches dealt only from seeds proved winnable.
  static bool IsWinnableDealsOnly();
  static void SaveWinnableDealsOnly(bool enable);

  static void SavePlayerMovements(const std::vector<PlayerMovementRecord>& playerMovements);
  // The same with the wrapper's text already made.
  static void SavePlayerMovementsText(std::string text);
  static std::vector<PlayerMovementRecord> GetPlayerMovements();
  static void ClearPlayerMovements();

  // The spots in the order the match controller passes them; each becomes one entry of the snapshot, which
  // is returned as stored.
  static SavedGame SaveGame(std::vector<TableSpotData> tableSpots, DrawMode drawMode, bool vegasMode,
                            int score, int movements, std::string timeElapsed, int magicWandClicks,
                            int gameSeed);
  static void SaveGame(const SavedGame& savedGame);
  // A snapshot the validator refuses is no saved match, like an absent one.
  static std::optional<SavedGame> GetSavedGame(const SavedGameValidator& validator);
  static void ClearSavedGame();

 private:
  static void SaveBool(const std::string& key, bool value);
  // Only 1 is true, so any other number a store may hold leaves the switch off.
  static bool GetBool(const std::string& key);
};

}  // namespace game
