/*
 * Stands in for a spot's movement history in tests. Saving is logged under the spot's name and
 * kept, while calls the table is not expected to make fail the test through Unexpected.
 */
#pragma once

#include <string>
#include <vector>

#include "game/rules/IPlayerMovementHandler.h"
#include "tests/game/support/EventLog.h"

namespace game::testing {

// Keeps what the table records. The table only ever records: any other call fails the test.
class RecordingMovementHandler : public IPlayerMovementHandler {
 public:
  // The log is held by reference and must outlive the handler.
  RecordingMovementHandler(EventLog& log, std::string spotName) : log_(log), spot_(std::move(spotName)) {}

  void SaveMovement(PlayerMovement playerMovement) override;
  // The callback is dropped, so whatever waits for it never runs.
  void UndoMovement(std::function<void()>) override { Unexpected("UndoMovement"); }
  void ClearPlayerMovements() override { Unexpected("ClearPlayerMovements"); }
  PlayerMovement* GetLastMovementToUndo() override;
  // Reading this list is the one other call that does not fail the test.
  const std::vector<PlayerMovement>& GetAllMovements() const override { return saved; }
  std::vector<PlayerMovement> GetAllMovements(PlayerMovementType) override;
  std::vector<PlayerMovement>& GetAllMovementsFromPreferences(Deck&, TableSpots&) override;
  std::vector<PlayerMovement>& GetAllMovementsPossibleToUndoFromPreferences(Deck&, TableSpots&) override;

  std::vector<PlayerMovement> saved;

 private:
  void Unexpected(const char* call) const;

  EventLog& log_;
  std::string spot_;
};

}  // namespace game::testing
