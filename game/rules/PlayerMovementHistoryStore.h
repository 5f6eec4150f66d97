#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/rules/PlayerMovement.h"

namespace game {

class Deck;
class TableSpots;

// The copy of the movement history kept in the preference store, so that an interrupted match resumes with
// its history. The copy holds names; the restored history finds its cards and spots again by them.
//
// The history is only ever written together with the snapshot of the table that it belongs to, in the same
// commit (the match controller's save): a history written on its own at every append or undo disagreed with
// the stored table whenever the app died while the cards were still moving. Each movement's stored text is
// kept as it is recorded, so that a save joins texts instead of writing the whole history anew.
class PlayerMovementHistoryStore {
 public:
  // Which restored records get their live cards and spots back.
  enum class Rebuild { EVERY_RECORD, UNDOABLE_RECORDS };

  void Append(const PlayerMovement& playerMovement);
  void Erase(std::size_t index);
  // The stored copy becomes this history at the next Write.
  void Reset(const std::vector<PlayerMovement>& playerMovements);
  // Forgets the history and deletes the stored copy; the deletion waits for the next flush.
  void Clear();
  // Puts the history under its key without flushing: the caller commits it with the snapshot.
  void Write();
  // The text Write stores.
  std::string Text() const;

  // The stored history, oldest first. A record that an undo could not play safely (a kind, card or spot
  // this game does not know, or less than its undo needs) is left out with one warning in the log, so
  // that no undo ever acts on a card or spot that is not there. The stored text stays as it was until the
  // next save.
  static std::vector<PlayerMovement> Restore(const Deck& deck, const TableSpots& tableSpots, Rebuild rebuild);

 private:
  std::vector<std::string> recordTexts_;
  bool changed_ = false;
};

}  // namespace game
