#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Offers to resume the stored match: Yes resumes it, No starts a new one, and the close control or the
// back key only hide it, leaving the player on the main screen with the match still stored.
class SavedGamePopup : public ConfirmationPopup {
 public:
  SavedGamePopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
