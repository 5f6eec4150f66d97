#pragma once

#include "scene/screens/ScreenNavigationHandles.h"

namespace engine::ui {
class Button;
}

namespace game {
class CardInputHandler;
class GameHandler;
class GameScoreAnimation;
class GameScreenEvents;
class GameScreenViewHandler;
class PopupHandler;
class SongRepository;
}  // namespace game

namespace scene {

struct GameScreenHandles {
  game::GameScreenEvents* events = nullptr;
  game::GameScreenViewHandler* view = nullptr;
  game::GameScoreAnimation* scoreAnimation = nullptr;
  engine::ui::Button* menuButton = nullptr;
};

// The game screen on its root object: the head-up display with the score, moves and clock, the bottom
// panel of tools, the score's balloons, and the controller between them and the match. It wires the
// match controller's screen, view and score seams to them. The songs may be null.
GameScreenHandles BuildGameScreen(const ScreenNavigationHandles& navigation, game::PopupHandler& popupHandler,
                                  game::GameHandler& gameHandler, game::CardInputHandler& cardInputHandler,
                                  game::SongRepository* songRepository);

}  // namespace scene
