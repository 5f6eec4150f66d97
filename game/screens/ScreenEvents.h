#pragma once

#include "engine/core/Component.h"

namespace game {

class ScreenNavigator;

// The base of every screen's controller: the navigator it moves on, set in the scene, and what the back
// key does while the screen is the top-most one. The base does nothing on the back key.
class ScreenEvents : public engine::Component {
 public:
  virtual void OnInputBack() {}

  ScreenNavigator* screenNavigator = nullptr;
};

}  // namespace game
