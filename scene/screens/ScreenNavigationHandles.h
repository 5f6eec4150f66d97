#pragma once

#include <array>

#include "game/screens/ScreenID.h"

namespace engine {
class SceneObject;
}

namespace game {
class ScreenNavigator;
}

namespace scene {

// The screens' shared canvas, its navigator, and the empty root object of each screen, which the screen's
// own build fills.
struct ScreenNavigationHandles {
  engine::SceneObject* canvas = nullptr;
  game::ScreenNavigator* navigator = nullptr;
  // By ScreenID value; NONE has no object.
  std::array<engine::SceneObject*, 6> screens{};

  // Throws std::out_of_range for NONE.
  engine::SceneObject& Screen(game::ScreenID screen) const;
};

}  // namespace scene
