#pragma once

#include <vector>

#include "game/rules/PlayerMovement.h"

namespace game {

class Deck;
class TableSpots;

// The copy of the movement history kept in the preference store, so that an interrupted match resumes with
// its history. The copy holds names; the restored history finds its cards and spots again by them.
class PlayerMovementHistoryStore {
 public:
  // Which restored records get their live cards and spots back.
  enum class Rebuild { EVERY_RECORD, UNDOABLE_RECORDS };

  // The whole history, replacing what was stored.
  static void Save(const std::vector<PlayerMovement>& playerMovements);
  static void Clear();
  // The stored history, oldest first. A record that an undo could not play safely (a kind, card or spot
  // this game does not know, or less than its undo needs) is left out with one warning in the log, so
  // that no undo ever acts on a card or spot that is not there. The stored text stays as it was until the
  // next save.
  static std::vector<PlayerMovement> Restore(const Deck& deck, const TableSpots& tableSpots, Rebuild rebuild);
};

}  // namespace game
