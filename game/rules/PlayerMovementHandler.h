#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/rules/IPlayerMovementHandler.h"
#include "game/rules/PlayerMovementHistoryStore.h"

namespace game {

class Card;
class GameAnimation;

// The history of the match in progress, oldest first. It reaches the preference store only through
// StoreHistory, which the match controller calls as part of its save, so that the stored history always
// belongs to the stored table. Tips and undos stay in the history for the statistics; undo passes over them.
class PlayerMovementHandler : public engine::Component, public IPlayerMovementHandler {
 public:
  // Set in the scene.
  GameAnimation* gameAnimation = nullptr;

  void SaveMovement(PlayerMovement playerMovement) override;
  // Takes the newest movement that is neither a tip nor an undo out of the history and plays it
  // backwards; does nothing when there is none. undoAnimationEnd runs once, when the cards lie still again.
  void UndoMovement(std::function<void()> undoAnimationEnd) override;
  // Also deletes the stored copy; the deletion is committed with the store's next flush.
  void ClearPlayerMovements() override;
  PlayerMovement* GetLastMovementToUndo() override;
  const std::vector<PlayerMovement>& GetAllMovements() const override { return playerMovements; }
  // A copy, in history order.
  std::vector<PlayerMovement> GetAllMovements(PlayerMovementType playerMovementType) override;
  // The stored history becomes this one, with its cards and spots found again by name.
  std::vector<PlayerMovement>& GetAllMovementsFromPreferences(Deck& deck, TableSpots& tablespots) override;
  // The same, except that tips and undos keep no cards or spots.
  std::vector<PlayerMovement>& GetAllMovementsPossibleToUndoFromPreferences(Deck& deck,
                                                                            TableSpots& tablespots) override;

  // Puts the history under its key, unflushed: it is committed with the snapshot that the caller stores next.
  void StoreHistory();

  // The top card of what the newest movement moved; nullptr after a tip or an undo, or with no history.
  Card* GetLastMovedCard() const;

  static bool isPlayerMovementPossibleToUndo(PlayerMovementType playerMovementType);

 private:
  std::vector<PlayerMovement> playerMovements;
  PlayerMovementHistoryStore historyStore;
};

}  // namespace game
