#pragma once

#include "engine/core/Component.h"

namespace game {
class ConfigurationHandler;
class GameHandler;
}  // namespace game

// Until the settings screen offers them, development builds try the looks from the keyboard: F5 the next
// card face style, F6 the next back, F7 the next background, F8 the table's side. Each is stored at once,
// as the settings screen stores it. The side changes only while the table rests, so that no card lands on
// the place its spot has left.
class DevelopmentStyleKeys : public engine::Component {
 public:
  // Set in the scene.
  game::ConfigurationHandler* configurationHandler = nullptr;
  game::GameHandler* gameHandler = nullptr;

 protected:
  void OnFrame() override;
};
