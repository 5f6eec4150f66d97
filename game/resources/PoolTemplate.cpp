/*
 * Pairs a scene factory with a fixed name and refuses an empty factory at construction, before a
 * pool can be built on it.
 */
#include "game/resources/PoolTemplate.h"

#include <stdexcept>
#include <utility>

namespace game {

PoolTemplate::PoolTemplate(std::string name, engine::Template build)
    : name_(std::move(name)), build_(std::move(build)) {
  // Tests the member, since the parameter has already been moved from.
  if (!build_) throw std::invalid_argument("The pool template \"" + name_ + "\" has no factory");
}

engine::SceneObject& PoolTemplate::Instantiate(engine::Scene& scene) const {
  engine::SceneObject& made = scene.Instantiate(build_);
  made.SetName(name_);
  return made;
}

}  // namespace game
