#pragma once

#include "engine/core/Component.h"

namespace game {
class GameHandler;
class GameScreenEvents;
class PopupHandler;
}  // namespace game

// The game screen's tools on the keyboard: T tip, W magic wand, Z or Ctrl+Z undo, A auto-complete,
// N new game, R restart (both asked first, as the buttons ask), D draw from the stock. A key presses the
// same handler as its button, with its gates and sound, and only while the game screen is on top with a
// match ready for the player.
class DesktopMatchKeys : public engine::Component {
 public:
  // Set in the scene.
  game::GameHandler* gameHandler = nullptr;
  game::GameScreenEvents* gameScreenEvents = nullptr;
  // While one of its popups shows, no table key acts.
  game::PopupHandler* popupHandler = nullptr;

 protected:
  void OnFrame() override;

 private:
  bool GameScreenOnTop() const;
};
