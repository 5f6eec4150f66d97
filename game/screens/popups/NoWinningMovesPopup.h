#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Tells the player that the solver proved the table lost, and offers a new game (confirm) or an undo (deny).
class NoWinningMovesPopup : public ConfirmationPopup {
 public:
  NoWinningMovesPopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
