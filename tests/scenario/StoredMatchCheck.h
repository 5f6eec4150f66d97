#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/settings/DrawMode.h"

namespace scenario {

// What a fresh app makes of a preference file left on disk, as the next start after a kill would.
struct StoredMatchReport {
  // The file holds a match under SAVED_GAME, whether or not the game can use it.
  bool matchStored = false;
  // The app put that match back on the table instead of dealing a new one.
  bool resumed = false;
  // Every card of the resumed match already lay on a foundation: the app closes it as won at once, and
  // there is nothing to undo.
  bool won = false;
  // The victories the file counts, before the app has played anything.
  int victoriesStored = 0;
  // The resumed match's seed and draw mode.
  int seed = 0;
  game::DrawMode drawMode = game::DrawMode::ONE;
  // The undos it took to empty the resumed match's history.
  int undos = 0;

  // One line each, empty when all is well. A stored match that is not resumed, or does not come to rest.
  std::vector<std::string> resumeFaults;
  // The resumed table's own faults (TableFaults).
  std::vector<std::string> tableFaults;
  // Where the resumed table differs from the snapshot it was resumed from (StoredSnapshotFaults).
  std::vector<std::string> snapshotFaults;
  // Where undoing the whole history, one undo key at a time, does not lead back to the deal of the match's
  // seed and draw mode, card by card: spot, order and face.
  std::vector<std::string> undoFaults;
  // Every warning and error the app logged, for telling why.
  std::vector<std::string> warnings;

  // All the faults above, each line prefixed with its kind.
  std::vector<std::string> Faults() const;
};

// Starts a fresh whole app on the headless runtime on a copy of `preferencesFile` (and of its "-wal" file
// when there is one; the given files stay as they are), lets it resume its stored match or deal, and when
// it resumed, checks the table, undoes the whole history and compares the table with the deal of the
// match's seed and draw mode, which another fresh app deals (once per seed and draw mode in a program).
// Only one runtime can exist at a time: call it while no other app lives.
StoredMatchReport CheckStoredMatch(const std::filesystem::path& preferencesFile);

}  // namespace scenario
