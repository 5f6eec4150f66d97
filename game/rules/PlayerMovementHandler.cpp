/*
 * Keeps the match's movements in a vector and mirrors each change of that list into a history
 * store. Saving appends to both, undoing removes the same index from both before the animation
 * plays, and restoring replaces both. Undo depends on this pairing, because it addresses the store
 * by position in the vector.
 */
#include "game/rules/PlayerMovementHandler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/rules/PlayerMovementHistoryStore.h"
#include "game/rules/PlayerMovementUndo.h"

namespace game {

void PlayerMovementHandler::SaveMovement(PlayerMovement playerMovement) {
  // The store gets the movement first, because the next line moves its contents away.
  historyStore.Append(playerMovement);
  playerMovements.push_back(std::move(playerMovement));
}

void PlayerMovementHandler::UndoMovement(std::function<void()> undoAnimationEnd) {
  PlayerMovement* last = GetLastMovementToUndo();
  // With nothing to undo, undoAnimationEnd is dropped without being called, so a caller cannot
  // count on it.
  if (last == nullptr) return;
  // Out of the history before anything moves, so that whatever the motions call back, at once or later,
  // already sees the history without it.
  const std::size_t index = static_cast<std::size_t>(last - playerMovements.data());
  // Taken into a local because last points into the vector, and the erase below shifts or destroys
  // that element.
  const PlayerMovement playerMovement = std::move(*last);
  playerMovements.erase(playerMovements.begin() + static_cast<std::ptrdiff_t>(index));
  historyStore.Erase(index);
  PlayerMovementUndo(*gameAnimation).Play(playerMovement, std::move(undoAnimationEnd));
}

void PlayerMovementHandler::ClearPlayerMovements() {
  playerMovements.clear();
  historyStore.Clear();
}

PlayerMovement* PlayerMovementHandler::GetLastMovementToUndo() {
  // Searches from the newest end: with two card moves followed by a TIP, the second move is found,
  // at index 1.
  const auto last =
      std::find_if(playerMovements.rbegin(), playerMovements.rend(), [](const PlayerMovement& movement) {
        return isPlayerMovementPossibleToUndo(movement.playerMovementType);
      });
  // The pointer leads into the vector itself, so it holds only until the history is next changed.
  return last != playerMovements.rend() ? &*last : nullptr;
}

std::vector<PlayerMovement> PlayerMovementHandler::GetAllMovements(PlayerMovementType playerMovementType) {
  std::vector<PlayerMovement> ofKind;
  std::copy_if(playerMovements.begin(), playerMovements.end(), std::back_inserter(ofKind),
               [playerMovementType](const PlayerMovement& movement) {
                 return movement.playerMovementType == playerMovementType;
               });
  return ofKind;
}

std::vector<PlayerMovement>& PlayerMovementHandler::GetAllMovementsFromPreferences(Deck& deck,
                                                                                   TableSpots& tablespots) {
  playerMovements = PlayerMovementHistoryStore::Restore(deck, tablespots,
                                                        PlayerMovementHistoryStore::Rebuild::EVERY_RECORD);
  // Lines the store up with the restored list; otherwise a later Erase by index could remove a
  // different record.
  historyStore.Reset(playerMovements);
  return playerMovements;
}

std::vector<PlayerMovement>& PlayerMovementHandler::GetAllMovementsPossibleToUndoFromPreferences(
    Deck& deck, TableSpots& tablespots) {
  playerMovements = PlayerMovementHistoryStore::Restore(
      deck, tablespots, PlayerMovementHistoryStore::Rebuild::UNDOABLE_RECORDS);
  historyStore.Reset(playerMovements);
  return playerMovements;
}

void PlayerMovementHandler::StoreHistory() { historyStore.Write(); }

Card* PlayerMovementHandler::GetLastMovedCard() const {
  if (playerMovements.empty()) return nullptr;
  const std::vector<Card*>& cards = playerMovements.back().GetCards();
  return cards.empty() ? nullptr : cards.back();
}

bool PlayerMovementHandler::isPlayerMovementPossibleToUndo(PlayerMovementType playerMovementType) {
  return playerMovementType != PlayerMovementType::UNDO && playerMovementType != PlayerMovementType::TIP;
}

}  // namespace game
