/*
 * Keeps one process-wide table from property name to the function that writes it, filled with
 * three built-in entries when first used. Add, Find and Unregister all go through that table
 * without a lock. ResetToBuiltIns replaces its whole content.
 */
#include "engine/anim/PropertyBinder.h"

#include <map>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {
using Registry = std::map<std::string, PropertyBinder::Binding, std::less<>>;

Registry BuiltIns() {
  Registry builtIns;
  builtIns.emplace(PropertyBinder::LOCAL_SCALE,
                   PropertyBinder::MakeBinding<glm::vec3>([](SceneObject& target, glm::vec3 scale) {
                     target.GetTransform().SetLocalScale(scale);
                   }));
  builtIns.emplace(PropertyBinder::LOCAL_POSITION,
                   PropertyBinder::MakeBinding<glm::vec3>([](SceneObject& target, glm::vec3 position) {
                     target.GetTransform().SetLocalPosition(position);
                   }));
  builtIns.emplace(
      PropertyBinder::ACTIVE,
      PropertyBinder::MakeBinding<bool>([](SceneObject& target, bool active) { target.SetActive(active); }));
  return builtIns;
}

// Built on the first call rather than at program start, so a registration made from another file's
// static initializer still finds the built-ins in place.
Registry& Bindings() {
  static Registry bindings = BuiltIns();
  return bindings;
}
}  // namespace

void PropertyBinder::Add(std::string_view property, Binding binding) {
  Bindings().insert_or_assign(std::string(property), std::move(binding));
}

void PropertyBinder::Unregister(std::string_view property) {
  Registry& bindings = Bindings();
  if (auto found = bindings.find(property); found != bindings.end()) bindings.erase(found);
}

// The pointer leads into the table itself. Adding other names leaves it valid, but unregistering
// this one or resetting the table makes it dangle.
const PropertyBinder::Binding* PropertyBinder::Find(std::string_view property) {
  const Registry& bindings = Bindings();
  const auto found = bindings.find(property);
  return found == bindings.end() ? nullptr : &found->second;
}

void PropertyBinder::ResetToBuiltIns() { Bindings() = BuiltIns(); }

}  // namespace engine
