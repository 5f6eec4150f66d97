/*
 * Holds a box's settings and passes each change on to the physics world it has joined.
 * PhysicsWorld sets and clears world_, and calls BuildShape before it uses the shape or Offset.
 * While world_ is null a setter only stores its value, which is picked up when the collider next
 * joins.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// A box given no depth (a flat card) still needs a little for the collision tests to find it.
constexpr float MIN_HALF_EXTENT = 0.0005f;
}  // namespace

BoxCollider::BoxCollider() : standalone_(std::make_unique<btCollisionObject>()) {}

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) : BoxCollider() {
  size_ = size;
  center_ = center;
}

BoxCollider::~BoxCollider() {
  if (world_ != nullptr) world_->RemoveCollider(*this);
}

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = size;
  Changed();
}

void BoxCollider::SetCenter(glm::vec3 center) {
  center_ = center;
  Changed();
}

void BoxCollider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Changed();
}

void BoxCollider::SetMaterial(const PhysicsMaterial& material) {
  material_ = material;
  Changed();
}

void BoxCollider::OnEnabled() {
  if (!PhysicsWorld::HasCurrent()) {
    Log::Warning("The box collider on \"" + Object().Name() + "\" has no physics world to join");
    return;
  }
  PhysicsWorld::Current().AddCollider(*this);
}

void BoxCollider::OnDisabled() {
  if (world_ != nullptr) world_->RemoveCollider(*this);
}

bool BoxCollider::BuildShape(glm::vec3 worldScale) {
  if (shape_ != nullptr && worldScale == shapeScale_ && size_ == shapeSize_) return false;
  // A mirrored scale would give negative extents, hence the absolute value. Size (2, 3, 0) at
  // scale (1, -2, 1) gives half extents (1, 3, 0.0005).
  const glm::vec3 half = glm::max(glm::abs(size_ * worldScale) * 0.5f, glm::vec3(MIN_HALF_EXTENT));
  shape_ = std::make_unique<btBoxShape>(bullet::ToBullet(half));
  shapeScale_ = worldScale;
  shapeSize_ = size_;
  return true;
}

btTransform BoxCollider::Offset() const {
  // Uses the scale of the last build, so BuildShape has to run first for the offset to match the
  // shape.
  return btTransform(btQuaternion::getIdentity(), bullet::ToBullet(center_ * shapeScale_));
}

float BoxCollider::SmallestHalfExtent() const {
  if (shape_ == nullptr) return MIN_HALF_EXTENT;
  const btVector3 half = shape_->getHalfExtentsWithMargin();
  return std::min({half.x(), half.y(), half.z()});
}

void BoxCollider::Changed() {
  // Place rebuilds the whole object, because a change here can also alter the body the box is part
  // of.
  if (world_ != nullptr) world_->Place(Object());
}

}  // namespace engine
