#pragma once

#include <array>
#include <vector>

#include "scene/screens/ScreenNavigationHandles.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace game {
class ConfigurationHandler;
class ConfigurationScreenEvents;
class ConfigurationScreenViewHandler;
class CustomToggle;
class GameScreenEvents;
class PopupHandler;
class VisualConfigurationView;
}  // namespace game

namespace scene {

struct SettingsScreenHandles {
  game::ConfigurationScreenEvents* events = nullptr;
  game::ConfigurationScreenViewHandler* view = nullptr;
  game::VisualConfigurationView* visual = nullptr;
  engine::SceneObject* panel = nullptr;
  engine::ui::ScrollView* scrollView = nullptr;
  engine::ui::Button* closeButton = nullptr;
  engine::ui::Button* rulesButton = nullptr;
  game::CustomToggle* moveByTouchToggle = nullptr;
  game::CustomToggle* rightHandedModeToggle = nullptr;
  game::CustomToggle* soundEffectsToggle = nullptr;
  game::CustomToggle* backgroundMusicToggle = nullptr;
  // Table background, card face, card back.
  std::array<engine::ui::Button*, 3> tabButtons{};
  // By tab; in each row, button i stands for the type of value i.
  std::array<std::vector<engine::ui::Button*>, 3> choiceButtons;
  engine::ui::Button* quitButton = nullptr;
  engine::ui::Button* restartButton = nullptr;
  engine::ui::Button* newGameButton = nullptr;
};

// The settings screen on its root object: a panel over the dimmed screen below it, with a title bar and
// its close button over a list that scrolls: the four switches, the visual choices with their preview,
// the game's seed, help with the rules button, the version, and the match actions, each shown as the
// screen's controller chooses for the screen it comes over.
SettingsScreenHandles BuildSettingsScreen(const ScreenNavigationHandles& navigation,
                                          game::PopupHandler& popupHandler,
                                          game::ConfigurationHandler& configurationHandler,
                                          game::GameScreenEvents& gameScreenEvents);

}  // namespace scene
