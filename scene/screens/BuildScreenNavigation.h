#pragma once

#include <type_traits>

#include "engine/core/SceneObject.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/ScreenInputHandler.h"
#include "scene/screens/ScreenNavigationHandles.h"

namespace engine {
class Scene;
}

namespace scene {

// Builds the canvas every screen lives on, with the screen animator and the navigator on it, and under it
// one empty, full-size root object per screen in draw order, each with a canvas group for its fades. Only
// the first screen is active; the others wait for their transitions. A screen's root is the navigator's
// to move: its active flag, alpha and place are set by the screen clips, so a screen's own build puts its
// controls on children of the root and leaves those three alone.
ScreenNavigationHandles BuildScreenNavigation(engine::Scene& scene);

// Makes a screen's root object join the navigation: its controller, wired to the navigator and the popup
// handler, and the handler that gives it the back key while it is the top-most screen shown.
template <class Events>
Events& AttachScreenEvents(const ScreenNavigationHandles& navigation, game::ScreenID screen,
                           game::PopupHandler* popupHandler = nullptr) {
  static_assert(std::is_base_of_v<game::ScreenEvents, Events>,
                "A screen's controller derives from ScreenEvents");
  engine::SceneObject& object = navigation.Screen(screen);
  Events& events = object.AddComponent<Events>();
  events.screenNavigator = navigation.navigator;
  events.popupHandler = popupHandler;
  // After the controller: the handler looks it up when it is enabled.
  object.AddComponent<game::ScreenInputHandler>();
  return events;
}

}  // namespace scene
