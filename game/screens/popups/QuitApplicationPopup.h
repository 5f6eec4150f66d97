#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Asks before the app closes; Yes hides it and quits, No and the close control only hide it.
class QuitApplicationPopup : public ConfirmationPopup {
 public:
  QuitApplicationPopup(const GameStrings& strings, engine::SceneObject& layout);

  void OnPopupConfirm() override;
};

}  // namespace game
