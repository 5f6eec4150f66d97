#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Asks before the match starts over with the same deal. Its confirm runs the caller's action; No and the
// close control only hide it.
class RestartGamePopup : public ConfirmationPopup {
 public:
  RestartGamePopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
