#pragma once

#include "scene/screens/ScreenNavigationHandles.h"

namespace engine::ui {
class Button;
}

namespace game {
class PopupHandler;
class StatsScreenEvents;
class StatsScreenViewHandler;
}  // namespace game

namespace scene {

struct StatsScreenHandles {
  game::StatsScreenEvents* events = nullptr;
  game::StatsScreenViewHandler* view = nullptr;
  engine::ui::Button* closeButton = nullptr;
  engine::ui::Button* resetButton = nullptr;
};

// The statistics screen on its root object: the lifetime statistics in a panel over the dimmed main
// screen, with the reset and the close button.
StatsScreenHandles BuildStatsScreen(const ScreenNavigationHandles& navigation,
                                    game::PopupHandler& popupHandler);

}  // namespace scene
