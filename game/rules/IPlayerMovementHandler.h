#pragma once

#include <functional>
#include <vector>

#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementType.h"

namespace game {

class Deck;
class TableSpots;

// The movement history as the table and the match see it. The table spots hand every recorded
// movement to SaveMovement; the rest serves undo, the match controller and the restore of a match.
class IPlayerMovementHandler {
 public:
  virtual ~IPlayerMovementHandler() = default;

  // Appends the movement; the history is stored with the match's next save.
  virtual void SaveMovement(PlayerMovement playerMovement) = 0;
  virtual void UndoMovement(std::function<void()> undoAnimationEnd) = 0;
  virtual void ClearPlayerMovements() = 0;
  // The newest movement that is neither a tip nor an undo, or nullptr.
  virtual PlayerMovement* GetLastMovementToUndo() = 0;
  virtual const std::vector<PlayerMovement>& GetAllMovements() const = 0;
  virtual std::vector<PlayerMovement> GetAllMovements(PlayerMovementType playerMovementType) = 0;
  virtual std::vector<PlayerMovement>& GetAllMovementsFromPreferences(Deck& deck, TableSpots& tablespots) = 0;
  virtual std::vector<PlayerMovement>& GetAllMovementsPossibleToUndoFromPreferences(
      Deck& deck, TableSpots& tablespots) = 0;
};

}  // namespace game
