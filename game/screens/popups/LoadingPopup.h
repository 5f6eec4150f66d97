#pragma once

#include "game/screens/popups/BasePopup.h"

namespace game {

// The loading notice: a message alone, written into the layout as the popup is made.
class LoadingPopup : public BasePopup {
 public:
  LoadingPopup(const GameStrings& strings, engine::SceneObject& layout);
};

}  // namespace game
