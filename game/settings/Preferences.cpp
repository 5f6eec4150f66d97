/*
 * Maps the game's typed settings onto the text and integer entries of the current preference
 * store. Whole records, the statistics and the snapshot, pass through StoredRecord, which flushes
 * them, while the switches and the movement history go straight to the store and are not flushed
 * here. A value that cannot be used is reported and replaced by a default, an empty list or
 * nothing, so callers get no error to handle.
 */
#include "game/settings/Preferences.h"

#include <utility>

#include "engine/store/PreferenceStore.h"
#include "game/settings/JsonHelper.h"
#include "game/settings/StoredRecord.h"

namespace game {

namespace {

// Asked for on each access and not kept, so a call always works on the store that is current at
// that moment.
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

}  // namespace

// Absent, empty and damaged records all arrive here as nullopt and become a fresh Stats: zero
// counts and "--:--" times.
Stats Preferences::GetStats() { return StoredRecord::Read<Stats>(STATS).value_or(Stats{}); }

void Preferences::SaveStats(const Stats& stats) { StoredRecord::Write(STATS, stats); }

DrawMode Preferences::GetSavedDrawMode() {
  // The number is checked while still an int, so a value outside the draw modes is reported and
  // never cast.
  const int stored = Store().GetInt(DRAW_MODE, static_cast<int>(DrawMode::ONE));
  if (IsDrawMode(stored)) return static_cast<DrawMode>(stored);
  StoredRecord::ReportIgnored(DRAW_MODE, "holds " + std::to_string(stored) + ", which is not a draw mode");
  return DrawMode::ONE;
}

void Preferences::SaveDrawMode(DrawMode drawMode) { Store().SetInt(DRAW_MODE, static_cast<int>(drawMode)); }

bool Preferences::IsVegasModeEnabled() { return GetBool(VEGAS_MODE); }

void Preferences::SaveVegasMode(bool enable) { SaveBool(VEGAS_MODE, enable); }

bool Preferences::IsWinnableDealsOnly() { return GetBool(WINNABLE_DEALS_ONLY); }

void Preferences::SaveWinnableDealsOnly(bool enable) { SaveBool(WINNABLE_DEALS_ONLY, enable); }

void Preferences::SavePlayerMovements(const std::vector<PlayerMovementRecord>& playerMovements) {
  SavePlayerMovementsText(JsonHelper::arrayToJson(playerMovements));
}

void Preferences::SavePlayerMovementsText(std::string text) {
  Store().SetString(PLAYER_MOVEMENTS, std::move(text));
}

std::vector<PlayerMovementRecord> Preferences::GetPlayerMovements() {
  std::vector<PlayerMovementRecord> playerMovements;
  // A failed read leaves the vector untouched, so a damaged text yields an empty list, never the
  // first few movements of a broken one.
  const engine::JsonReadResult result =
      JsonHelper::getJsonArray(Store().GetString(PLAYER_MOVEMENTS), playerMovements);
  if (!result) StoredRecord::ReportIgnored(PLAYER_MOVEMENTS, result.reason);
  return playerMovements;
}

void Preferences::ClearPlayerMovements() { Store().DeleteKey(PLAYER_MOVEMENTS); }

SavedGame Preferences::SaveGame(std::vector<TableSpotData> tableSpots, DrawMode drawMode, bool vegasMode,
                                int score, int movements, std::string timeElapsed, int magicWandClicks,
                                int gameSeed) {
  // The four counters are neighbouring ints in the parameter list, so swapped arguments would
  // still compile; keep the order of the calls in step with the signature.
  SavedGame savedGame;
  savedGame.Score = score;
  savedGame.Movements = movements;
  savedGame.MagicWandClicks = magicWandClicks;
  savedGame.GameSeed = gameSeed;
  savedGame.TimeElapsed = std::move(timeElapsed);
  savedGame.TableSpotsData = std::move(tableSpots);
  savedGame.DrawMode = drawMode;
  savedGame.VegasMode = vegasMode;
  SaveGame(savedGame);
  return savedGame;
}

void Preferences::SaveGame(const SavedGame& savedGame) { StoredRecord::Write(SAVED_GAME, savedGame); }

// Refusal has two stages: Read reports a text that does not parse, and the validator then judges
// the content of one that does. Neither stage deletes the key.
std::optional<SavedGame> Preferences::GetSavedGame(const SavedGameValidator& validator) {
  std::optional<SavedGame> savedGame = StoredRecord::Read<SavedGame>(SAVED_GAME);
  if (!savedGame) return std::nullopt;
  if (const std::optional<std::string> problem = validator.FindProblem(*savedGame)) {
    StoredRecord::ReportIgnored(SAVED_GAME, "the match cannot be restored: " + *problem);
    return std::nullopt;
  }
  return savedGame;
}

// Removes the snapshot alone; the history has its own key and needs ClearPlayerMovements.
void Preferences::ClearSavedGame() { Store().DeleteKey(SAVED_GAME); }

void Preferences::SaveBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool Preferences::GetBool(const std::string& key) { return Store().GetInt(key, 0) == 1; }

}  // namespace game
