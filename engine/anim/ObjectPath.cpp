/*
 * Walks down from the root one child per name, cutting each name off the front of the path until
 * none is left.
 */
#include "engine/anim/ObjectPath.h"

#include "engine/core/SceneObject.h"

namespace engine {

SceneObject* ObjectPath::Resolve(SceneObject& root, std::string_view path) {
  SceneObject* at = &root;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name.empty()) return nullptr;
    Transform* child = at->GetTransform().FindChild(name);
    if (child == nullptr) return nullptr;
    at = &child->Object();
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    // "Panel/" leaves nothing after its slash; without this test the loop would end and return
    // "Panel" as if the path were well formed.
    if (path.empty()) return nullptr;
  }
  return at;
}

}  // namespace engine
