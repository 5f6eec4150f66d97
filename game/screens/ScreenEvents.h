#pragma once

#include "engine/core/Component.h"

namespace game {

class PopupHandler;
class ScreenNavigator;

// The base of every screen's controller: the navigator it moves on and the popups it shows, both set in
// the scene, and what the back key and Enter do while the screen is the top-most one. The base does nothing
// on either.
class ScreenEvents : public engine::Component {
 public:
  virtual void OnInputBack() {}
  // Enter on the desktop: the screen's default button. Not called while a popup shows: Enter is the
  // popup's then.
  virtual void OnInputAccept() {}

  ScreenNavigator* screenNavigator = nullptr;
  PopupHandler* popupHandler = nullptr;
};

}  // namespace game
