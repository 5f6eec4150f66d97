#pragma once

#include "scene/screens/ScreenNavigationHandles.h"

namespace engine::ui {
class Button;
}

namespace game {
class CardInputHandler;
class EndGameScreenEvents;
class EndGameScreenViewHandler;
class GameScreenEvents;
class PopupHandler;
}  // namespace game

namespace scene {

struct EndGameScreenHandles {
  game::EndGameScreenEvents* events = nullptr;
  game::EndGameScreenViewHandler* view = nullptr;
  engine::ui::Button* exitButton = nullptr;
  engine::ui::Button* restartButton = nullptr;
  engine::ui::Button* newGameButton = nullptr;
};

// The end-of-match screen on its root object: a compact panel over the celebration with the title, the
// best game against this one, the time bonus, the new-record stamp and the three ways on.
EndGameScreenHandles BuildEndGameScreen(const ScreenNavigationHandles& navigation,
                                        game::PopupHandler& popupHandler,
                                        game::GameScreenEvents& gameScreenEvents,
                                        game::CardInputHandler& cardInputHandler);

}  // namespace scene
