#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Asks before a new deal replaces the match. Its confirm runs the caller's action; No and the close control
// only hide it.
class StartNewGamePopup : public ConfirmationPopup {
 public:
  StartNewGamePopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
