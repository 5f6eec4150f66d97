#pragma once

#include "engine/core/Component.h"

namespace game {

class PopupHandler;
class ScreenNavigator;

// The base of every screen's controller: the navigator it moves on and the popups it shows, both set in
// the scene, and what the back key does while the screen is the top-most one. The base does nothing on the
// back key.
class ScreenEvents : public engine::Component {
 public:
  virtual void OnInputBack() {}

  ScreenNavigator* screenNavigator = nullptr;
  PopupHandler* popupHandler = nullptr;
};

}  // namespace game
