#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Moves smaller than this are rounding from writing a world pose through a parent chain, not a hand.
constexpr float HAND_MOVE_DISTANCE = 1e-4f;
constexpr float HAND_TURN_COSINE = 1.0f - 1e-6f;

// Our drag is a rate per second; the library's damping is the fraction lost per second.
float DampingFor(float drag) { return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f); }
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (world_ != nullptr) world_->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  mass_ = std::isfinite(mass) ? std::max(mass, MIN_MASS) : 1.0f;
  if (body_ != nullptr) ApplyMassAndFlags();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (body_ != nullptr) ApplyGravity(world_->Gravity());
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (world_ != nullptr) world_->Place(Object());
}

void Rigidbody::SetDetection(CollisionDetection detection) {
  detection_ = detection;
  if (body_ != nullptr) ApplyDetection();
}

void Rigidbody::SetFrozenRotation(glm::bvec3 frozen) {
  frozenRotation_ = frozen;
  SetAngularVelocity(AngularVelocity());
  if (body_ != nullptr) body_->setAngularFactor(AngularFactor());
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  if (body_ != nullptr) ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (body_ != nullptr) ApplyDamping();
}

glm::vec3 Rigidbody::Velocity() const {
  return body_ != nullptr ? bullet::FromBullet(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  velocity_ = velocity;
  if (body_ == nullptr) return;
  body_->setLinearVelocity(bullet::ToBullet(velocity));
  body_->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  return body_ != nullptr ? bullet::FromBullet(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  // The library applies its angular factor to impulses only; a velocity set directly would still turn
  // a frozen axis.
  angularVelocity_ = radiansPerSecond * bullet::FromBullet(AngularFactor());
  if (body_ == nullptr) return;
  body_->setAngularVelocity(bullet::ToBullet(angularVelocity_));
  body_->activate(true);
}

bool Rigidbody::IsSimulated() const { return body_ != nullptr && body_->isInWorld() && body_->isActive(); }

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (body_ == nullptr || kinematic_) return;
  switch (mode) {
    case ForceMode::FORCE:
      pendingForce_ += force;
      break;
    case ForceMode::ACCELERATION:
      pendingForce_ += force * mass_;
      break;
    case ForceMode::IMPULSE:
      SetVelocity(Velocity() + force / mass_);
      break;
    case ForceMode::VELOCITY_CHANGE:
      SetVelocity(Velocity() + force);
      break;
  }
}

void Rigidbody::AddExplosionForce(float strength, glm::vec3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (body_ == nullptr) return;
  const glm::vec3 position = bullet::FromBullet(body_->getWorldTransform().getOrigin());
  float falloff = 1.0f;
  if (radius > 0.0f) {
    const float distance = glm::length(position - center);
    if (distance >= radius) return;
    falloff = 1.0f - distance / radius;
  }
  const glm::vec3 away = position - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float awayLength = glm::length(away);
  // A body right at the blast has no direction away from it; up is the one that keeps it on the table.
  const glm::vec3 direction = awayLength > 1e-6f ? away / awayLength : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (strength * falloff), mode);
}

void Rigidbody::OnEnabled() {
  if (!PhysicsWorld::HasCurrent()) {
    Log::Warning("The rigid body on \"" + Object().Name() + "\" has no physics world to join");
    return;
  }
  PhysicsWorld::Current().AddBody(*this);
}

void Rigidbody::OnDisabled() {
  if (world_ != nullptr) world_->RemoveBody(*this);
}

void Rigidbody::Assemble(const std::vector<BoxCollider*>& parts) {
  parts_ = parts;
  std::unique_ptr<btCompoundShape> compound;
  if (parts.size() == 1) {
    shape_ = parts.front()->shape_.get();
    offset_ = parts.front()->Offset();
  } else {
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
    for (BoxCollider* part : parts) compound->addChildShape(part->Offset(), part->shape_.get());
    shape_ = compound.get();
    offset_ = btTransform::getIdentity();
  }
  if (body_ == nullptr) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, shape_);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setLinearVelocity(bullet::ToBullet(velocity_));
    body_->setAngularVelocity(bullet::ToBullet(angularVelocity_));
  } else {
    body_->setCollisionShape(shape_);
  }
  compound_ = std::move(compound);
  // The body's origin may have moved within the object; between steps the object is where the body was.
  MoveToObject();
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  const PhysicsMaterial material = parts.empty() ? PhysicsMaterial{} : parts.front()->Material();
  body_->setFriction(material.friction);
  body_->setRestitution(material.bounciness);
  body_->setAngularFactor(AngularFactor());
  ApplyMassAndFlags();
  ApplyDetection();
  ApplyDamping();
}

void Rigidbody::ApplyMassAndFlags() {
  int flags = body_->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(1.0f, 1.0f, 1.0f);
    if (parts_.empty()) {
      inertia *= mass_ / 6.0f;
    } else {
      shape_->calculateLocalInertia(mass_, inertia);
    }
    body_->setMassProps(mass_, inertia);
    body_->forceActivationState(ACTIVE_TAG);
  }
  // Setting the mass marks a massless body static; a kinematic body is not static.
  body_->setCollisionFlags(flags);
  body_->updateInertiaTensor();
}

void Rigidbody::ApplyDetection() {
  if (detection_ == CollisionDetection::DISCRETE || parts_.size() != 1) {
    body_->setCcdMotionThreshold(0.0f);
    body_->setCcdSweptSphereRadius(0.0f);
    return;
  }
  // A sweep is worth it once a step moves the body by more than the thinnest half of it; the swept
  // sphere fits inside the body so that it never reports a hit the box itself would not make.
  const float thinnest = parts_.front()->SmallestHalfExtent();
  body_->setCcdMotionThreshold(thinnest);
  body_->setCcdSweptSphereRadius(thinnest);
}

void Rigidbody::ApplyDamping() { body_->setDamping(DampingFor(drag_), DampingFor(angularDrag_)); }

void Rigidbody::ApplyGravity(const glm::vec3& worldGravity) {
  if (useGravity_) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(bullet::ToBullet(worldGravity));
  } else {
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0.0f, 0.0f, 0.0f));
  }
  body_->activate(true);
}

btVector3 Rigidbody::AngularFactor() const {
  return {frozenRotation_.x ? 0.0f : 1.0f, frozenRotation_.y ? 0.0f : 1.0f, frozenRotation_.z ? 0.0f : 1.0f};
}

void Rigidbody::ApplyPendingForce() {
  if (body_ == nullptr) return;
  if (!kinematic_ && pendingForce_ != glm::vec3(0.0f)) {
    body_->applyCentralForce(bullet::ToBullet(pendingForce_));
    body_->activate(true);
  }
  pendingForce_ = glm::vec3(0.0f);
}

bool Rigidbody::ObjectMovedByHand() const {
  const Transform& transform = GetTransform();
  if (glm::length(transform.Position() - writtenPosition_) > HAND_MOVE_DISTANCE) return true;
  return std::abs(glm::dot(transform.Rotation(), writtenRotation_)) < HAND_TURN_COSINE;
}

void Rigidbody::MoveToObject() {
  const btTransform pose = bullet::PoseOf(GetTransform()) * offset_;
  body_->setWorldTransform(pose);
  // A kinematic body's velocity comes from the difference between the two; a dynamic one just jumps.
  if (!kinematic_) body_->setInterpolationWorldTransform(pose);
  body_->activate(true);
  writtenPosition_ = GetTransform().Position();
  writtenRotation_ = GetTransform().Rotation();
}

void Rigidbody::WriteToObject() {
  // A sleeping or parked body has not moved: its object need not be written, nor its hierarchy touched.
  if (body_ == nullptr || kinematic_ || !IsSimulated()) return;
  const btTransform pose = body_->getWorldTransform() * offset_.inverse();
  Transform& transform = GetTransform();
  transform.SetPosition(bullet::FromBullet(pose.getOrigin()));
  transform.SetRotation(bullet::FromBullet(pose.getRotation()));
  writtenPosition_ = transform.Position();
  writtenRotation_ = transform.Rotation();
}

}  // namespace engine
