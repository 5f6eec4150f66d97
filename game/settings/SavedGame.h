/*
 * Holds a match in progress as plain values and names each of them once for the JSON reader and
 * writer.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/settings/DrawMode.h"
#include "game/settings/TableSpotData.h"

namespace game {

// The snapshot of a match in progress, stored under "SAVED_GAME" so that an interrupted match resumes.
struct SavedGame {
  int Score = 0;
  int Movements = 0;
  int MagicWandClicks = 0;
  int GameSeed = 0;
  std::string TimeElapsed;
  std::vector<TableSpotData> TableSpotsData;
  // The type is qualified because the member's own name hides it inside the struct.
  game::DrawMode DrawMode = game::DrawMode::ONE;
  bool VegasMode = false;

  // These names are the stored keys, so renaming one makes snapshots already stored read as
  // damaged.
  template <class V>
  void Fields(V& v) {
    using enum engine::JsonPresence;
    v("Score", Score, REQUIRED);
    v("Movements", Movements, REQUIRED);
    v("MagicWandClicks", MagicWandClicks, REQUIRED);
    v("GameSeed", GameSeed, REQUIRED);
    v("TimeElapsed", TimeElapsed, REQUIRED);
    v("TableSpotsData", TableSpotsData, REQUIRED);
    v("DrawMode", DrawMode, REQUIRED);
    v("VegasMode", VegasMode, REQUIRED);
  }

  // Compares member by member, so the order of the spots counts too.
  bool operator==(const SavedGame&) const = default;
};

}  // namespace game
