#pragma once

#include "engine/core/Component.h"

namespace game {
class GameHandler;
class PopupHandler;
}  // namespace game

// The game screen's tools on the keyboard: T tip, W magic wand, Z or Ctrl+Z undo, A auto-complete,
// N new game, R restart, D draw from the stock. A key does what its button does, with the button's sound,
// under the same conditions: nothing while the table is busy or input is closed.
class DesktopMatchKeys : public engine::Component {
 public:
  // Set in the scene.
  game::GameHandler* gameHandler = nullptr;
  // While one of its popups shows, no table key acts and Escape closes the popup.
  game::PopupHandler* popupHandler = nullptr;

 protected:
  void OnFrame() override;

 private:
  void UseTip();
  void UseMagicWand();
  // The tools that play an animation keep every other input out until it ends, as the buttons do.
  void CloseInput();
  void OpenInput();
};
