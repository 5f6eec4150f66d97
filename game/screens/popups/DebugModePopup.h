#pragma once

#include <functional>

#include "game/screens/popups/BasePopup.h"

namespace game {

class DebugModePopupUIHandler;

// The debug form on the game-seed layout: Ok hands the seed and the switch to the caller's action and
// hides it; the close control hides it; the negative button is left unbound.
class DebugModePopup : public BasePopup {
 public:
  static constexpr const char* TITLE = "DEBUG";

  DebugModePopup(const GameStrings& strings, engine::SceneObject& layout);

  void ShowPopup() override;
  void OnPopupConfirm() override;
  void SetOnConfirmAction(std::function<void(int, bool)> action) { confirmAction = std::move(action); }

 private:
  DebugModePopupUIHandler* popupUIHandler = nullptr;
  PopupEvents* popupEvents = nullptr;
  std::function<void(int, bool)> confirmAction;
};

}  // namespace game
