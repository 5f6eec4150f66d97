#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/rules/IPlayerMovementHandler.h"

namespace game {

class Card;
class GameAnimation;

// The history of the match in progress, oldest first, mirrored in full into the preference store after
// every change, so that the stored copy always equals this one and an interrupted match resumes with it.
// Tips and undos stay in the history for the statistics; undo passes over them.
class PlayerMovementHandler : public engine::Component, public IPlayerMovementHandler {
 public:
  // Set in the scene.
  GameAnimation* gameAnimation = nullptr;

  void SaveMovement(PlayerMovement playerMovement) override;
  // Takes the newest movement that is neither a tip nor an undo out of the history and plays it
  // backwards; does nothing when there is none. undoAnimationEnd runs once, when the cards lie still again.
  void UndoMovement(std::function<void()> undoAnimationEnd) override;
  void ClearPlayerMovements() override;
  PlayerMovement* GetLastMovementToUndo() override;
  std::vector<PlayerMovement>& GetAllMovements() override { return playerMovements; }
  // A copy, in history order.
  std::vector<PlayerMovement> GetAllMovements(PlayerMovementType playerMovementType) override;
  // The stored history becomes this one, with its cards and spots found again by name.
  std::vector<PlayerMovement>& GetAllMovementsFromPreferences(Deck& deck, TableSpots& tablespots) override;
  // The same, except that tips and undos keep no cards or spots.
  std::vector<PlayerMovement>& GetAllMovementsPossibleToUndoFromPreferences(Deck& deck,
                                                                            TableSpots& tablespots) override;

  // The top card of what the newest movement moved; nullptr after a tip or an undo, or with no history.
  Card* GetLastMovedCard() const;

  static bool isPlayerMovementPossibleToUndo(PlayerMovementType playerMovementType);

 private:
  std::vector<PlayerMovement> playerMovements;
};

}  // namespace game
