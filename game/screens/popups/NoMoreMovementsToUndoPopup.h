#pragma once

#include "game/screens/popups/NoticePopup.h"

namespace game {

// Tells the player that there is nothing left to undo.
class NoMoreMovementsToUndoPopup : public NoticePopup {
 public:
  NoMoreMovementsToUndoPopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
