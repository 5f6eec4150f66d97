#pragma once

#include <memory>

#include <LinearMath/btTransform.h>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial.h"

class btBoxShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;

// A box in its object's frame: `size` across, centred at `center`, both scaled by the object's world
// scale. Takes part in the current physics world while enabled and active. On an object with a rigid
// body it is part of that body (a trigger stays on its own); elsewhere it follows its object. Ray casts
// find it through its object's layer.
class BoxCollider : public Component {
 public:
  BoxCollider();
  explicit BoxCollider(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));
  ~BoxCollider() override;

  glm::vec3 Size() const { return size_; }
  void SetSize(glm::vec3 size);
  glm::vec3 Center() const { return center_; }
  void SetCenter(glm::vec3 center);
  // A trigger pushes nothing and is pushed by nothing, but ray casts still find it.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  const PhysicsMaterial& Material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& material);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // Rebuilds the box when its size or the scale it was built for changed; true when it did.
  bool BuildShape(glm::vec3 worldScale);
  // Where the box sits relative to its object's origin, for the scale it was built for.
  btTransform Offset() const;
  float SmallestHalfExtent() const;
  void Changed();

  glm::vec3 size_{1.0f};
  glm::vec3 center_{0.0f};
  bool trigger_ = false;
  PhysicsMaterial material_;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btBoxShape> shape_;
  glm::vec3 shapeScale_{0.0f};
  glm::vec3 shapeSize_{0.0f};
  // Stands in the world by itself when the box is not part of a body.
  std::unique_ptr<btCollisionObject> standalone_;
  bool standaloneInWorld_ = false;
};

}  // namespace engine
