#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Asks before the statistics are cleared. Its confirm runs the caller's action; No and the close control only
// hide it.
class ResetStatsPopup : public ConfirmationPopup {
 public:
  ResetStatsPopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
