#pragma once

#include <string_view>

namespace engine {

class SceneObject;

// Finds an object by the names on the way down from a root: "" is the root, "Panel/Title" its child
// "Panel"'s child "Title". The first child of a name wins, inactive ones included.
class ObjectPath {
 public:
  // Null when a name on the way is missing or the path has an empty step ("Panel//Title", "/Panel").
  static SceneObject* Resolve(SceneObject& root, std::string_view path);
};

}  // namespace engine
