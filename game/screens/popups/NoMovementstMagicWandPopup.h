#pragma once

#include "game/screens/popups/NoticePopup.h"

namespace game {

// Tells the player that the magic wand finds no card to move.
class NoMovementstMagicWandPopup : public NoticePopup {
 public:
  NoMovementstMagicWandPopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
