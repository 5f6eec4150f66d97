#pragma once

#include <glm/vec3.hpp>

namespace engine {

class BoxCollider;
class SceneObject;

// Where a ray met a collider. The pointers are valid until the end of the frame in which the ray was cast.
struct RaycastHit {
  BoxCollider* collider = nullptr;
  SceneObject* object = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;  // from the ray's origin, in world units
};

}  // namespace engine
