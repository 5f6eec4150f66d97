/*
 * Records saved movements in two places: the log keeps when and on which spot it happened, `saved`
 * keeps the movement itself. The other calls here report a test failure that does not stop the
 * test, then return something harmless to the caller.
 */
#include "tests/game/support/RecordingMovementHandler.h"

#include <gtest/gtest.h>

namespace game::testing {

void RecordingMovementHandler::SaveMovement(PlayerMovement playerMovement) {
  log_.push_back(spot_ + ":save-movement");
  saved.push_back(std::move(playerMovement));
}

PlayerMovement* RecordingMovementHandler::GetLastMovementToUndo() {
  Unexpected("GetLastMovementToUndo");
  return nullptr;
}

std::vector<PlayerMovement> RecordingMovementHandler::GetAllMovements(PlayerMovementType) {
  Unexpected("GetAllMovements(type)");
  return {};
}

// The signature demands a reference, so `saved` is lent, as a member that outlives the call.
std::vector<PlayerMovement>& RecordingMovementHandler::GetAllMovementsFromPreferences(Deck&, TableSpots&) {
  Unexpected("GetAllMovementsFromPreferences");
  return saved;
}

std::vector<PlayerMovement>& RecordingMovementHandler::GetAllMovementsPossibleToUndoFromPreferences(
    Deck&, TableSpots&) {
  Unexpected("GetAllMovementsPossibleToUndoFromPreferences");
  return saved;
}

void RecordingMovementHandler::Unexpected(const char* call) const {
  ADD_FAILURE() << spot_ << ": the table called " << call << ", it only records movements";
}

}  // namespace game::testing
