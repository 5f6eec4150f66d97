#pragma once

#include "game/screens/popups/NoticePopup.h"

namespace game {

// Tells the player that no tip exists for the table.
class NoMoreTipsPopup : public NoticePopup {
 public:
  NoMoreTipsPopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
