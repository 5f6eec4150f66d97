#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

class ScreenNavigator;

// Asks before the player leaves a match (which stays stored for later). Its confirm hides it, runs the
// caller's action and then returns from the game screen to the main screen.
class AbandonGamePopup : public ConfirmationPopup {
 public:
  AbandonGamePopup(const GameStrings& strings, engine::SceneObject& layout, ScreenNavigator* navigator);

  void OnPopupConfirm() override;

 private:
  ScreenNavigator* screenNavigator = nullptr;
};

}  // namespace game
