#pragma once

#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/CollisionDetection.h"
#include "engine/physics/ForceMode.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class BoxCollider;
class PhysicsWorld;

// Makes its object a body that the physics world moves. The non-trigger box colliders of the same object
// are its shape; without any it is a point mass that turns like a unit cube. A body of one box turns about
// that box's centre; continuous collision detection needs such a body, a body of several boxes is
// always discrete. While enabled and active the
// body drives its object's world position and rotation; disabled, it lets go and the object stays where it
// is. Moving the object by hand carries the body along, keeping its velocity. Velocities are in world units
// per second, angular velocities in radians per second about world axes.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  // Masses below MIN_MASS become MIN_MASS: a massless body would stand still like a wall.
  void SetMass(float mass);
  static constexpr float MIN_MASS = 1e-4f;

  bool UsesGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // A kinematic body is moved only by its object; it pushes dynamic bodies and nothing pushes it.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  CollisionDetection Detection() const { return detection_; }
  void SetDetection(CollisionDetection detection);

  // True on an axis stops all turning about that world axis.
  glm::bvec3 FrozenRotation() const { return frozenRotation_; }
  void SetFrozenRotation(glm::bvec3 frozen);

  // Speed falls by a factor of e^-drag each second; 0 keeps a body moving for ever.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 AngularVelocity() const;
  // Frozen axes stay still whatever is asked here.
  void SetAngularVelocity(glm::vec3 radiansPerSecond);

  // False while the body sleeps, is parked outside the world's simulation bounds, or is out of the world.
  bool IsSimulated() const;

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::FORCE);
  // Pushes away from `center` with `strength` there, falling off linearly to nothing at `radius` (a radius
  // of zero or less reaches everywhere at full strength). The push points from the centre lowered by
  // `upwardsModifier`, so a positive one lifts bodies as it throws them.
  void AddExplosionForce(float strength, glm::vec3 center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::FORCE);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;

  // Rebuilds the body's shape from its colliders, for a body that is out of the world.
  void Assemble(const std::vector<BoxCollider*>& parts);
  void ApplyMassAndFlags();
  void ApplyDetection();
  void ApplyDamping();
  void ApplyGravity(const glm::vec3& worldGravity);
  btVector3 AngularFactor() const;
  // Before each physics step: hands over the forces gathered since the last one.
  void ApplyPendingForce();
  // Whether the object has been moved since the body last wrote to it, and where it is now.
  bool ObjectMovedByHand() const;
  void MoveToObject();
  void WriteToObject();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  CollisionDetection detection_ = CollisionDetection::DISCRETE;
  glm::bvec3 frozenRotation_{false};
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Kept here while the body is out of the world, so that it resumes with them.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 pendingForce_{0.0f};

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::vector<BoxCollider*> parts_;  // in the order of the compound's children
  // Several parts, or none, make a compound; a single box is the body's shape by itself, which keeps it
  // convex for the library's continuous collision detection.
  std::unique_ptr<btCompoundShape> compound_;
  btCollisionShape* shape_ = nullptr;
  // From the object's origin to the body's, which sits at the centre of a single box.
  btTransform offset_ = btTransform::getIdentity();
  glm::vec3 writtenPosition_{0.0f};
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  // Out of the simulation since it left the world's bounds.
  bool parked_ = false;
};

}  // namespace engine
