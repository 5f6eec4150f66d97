#pragma once

#include "scene/screens/ScreenNavigationHandles.h"

namespace engine::ui {
class Button;
}

namespace game {
class GameScreenEvents;
class MainScreenEvents;
class MainScreenViewHandler;
class PopupHandler;
}  // namespace game

namespace scene {

struct MainScreenHandles {
  game::MainScreenEvents* events = nullptr;
  game::MainScreenViewHandler* view = nullptr;
  engine::ui::Button* playButton = nullptr;
  engine::ui::Button* drawOneButton = nullptr;
  engine::ui::Button* drawThreeButton = nullptr;
  engine::ui::Button* settingsButton = nullptr;
  engine::ui::Button* statsButton = nullptr;
};

// The main screen on its root object: the sky and city of the hour, the logo in the player's language, the
// draw-mode choice, the Vegas switch and the Play button, with the controller that hands over to the game
// screen.
MainScreenHandles BuildMainScreen(const ScreenNavigationHandles& navigation, game::PopupHandler& popupHandler,
                                  game::GameScreenEvents& gameScreenEvents);

}  // namespace scene
