/*
 * Looks up a screen's root object by its ID value, throwing where there is none.
 */
#include "scene/screens/ScreenNavigationHandles.h"

#include <stdexcept>

namespace scene {

engine::SceneObject& ScreenNavigationHandles::Screen(game::ScreenID screen) const {
  engine::SceneObject* object = screens.at(static_cast<std::size_t>(screen));
  // An ID beyond the array already throws in at(); this catches empty slots.
  if (object == nullptr) throw std::out_of_range("There is no screen object for NONE");
  return *object;
}

}  // namespace scene
