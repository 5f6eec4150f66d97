/*
 * Runs a Bullet world in fixed steps and keeps it matched with the scene's objects. Colliders and
 * bodies register through AddCollider and AddBody, and Place then decides how an object's boxes
 * enter the world: inside its body or standing alone. Step and RaycastAll first call
 * FollowObjects, so that changes made to objects by hand are taken in before anything is simulated
 * or hit. The lists hold plain pointers to components, which have to be removed before they are
 * destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RayHitCollector.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Returns a reference so that the same function serves for reading and for assigning the current
// world.
PhysicsWorld*& CurrentWorld() {
  static PhysicsWorld* current = nullptr;
  return current;
}

constexpr int STATIC_GROUP = btBroadphaseProxy::StaticFilter;
// Standalone boxes meet everything but one another, since neither of two static objects can move.
constexpr int STATIC_MASK = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

bool LayerInMask(int layer, std::uint32_t mask) {
  // The range is tested before the shift, because shifting a 32-bit value by 32 or more is
  // undefined. Layer 5 is in the mask when bit 0x20 is set.
  return layer >= 0 && layer < 32 && (mask & (std::uint32_t{1} << layer)) != 0;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::LAYER_COUNT; }
}  // namespace

// Keeps apart, already in the broadphase, the pairs of objects whose layers are set to pass through each
// other, so that they never cost a narrowphase test.
class PhysicsWorld::LayerFilter : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const std::array<std::uint32_t, LAYER_COUNT>& ignored) : ignored_(ignored) {}

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // An overlap callback replaces Bullet's own group and mask test, so that test has to be
    // repeated here.
    const bool groupsMeet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                            (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!groupsMeet) return false;
    const SceneObject* ownerA = OwnerOf(*static_cast<const btCollisionObject*>(a->m_clientObject));
    const SceneObject* ownerB = OwnerOf(*static_cast<const btCollisionObject*>(b->m_clientObject));
    if (ownerA == nullptr || ownerB == nullptr) return true;
    const int layerA = ownerA->Layer();
    const int layerB = ownerB->Layer();
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    // One lookup is enough, because IgnoreLayerCollision writes both directions.
    return (ignored_[static_cast<std::size_t>(layerA)] & (std::uint32_t{1} << layerB)) == 0;
  }

 private:
  const std::array<std::uint32_t, LAYER_COUNT>& ignored_;
};

PhysicsWorld::PhysicsWorld()
    : layerFilter_(std::make_unique<LayerFilter>(ignoredLayers_)),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
  dynamics_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  dynamics_->getPairCache()->setOverlapFilterCallback(layerFilter_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world; they must not keep pointing into it.
  for (BoxCollider* collider : colliders_) {
    // Has to come while dynamics_ still exists and the collider still owns its collision object.
    TakeOut(*collider);
    collider->world_ = nullptr;
  }
  for (Rigidbody* body : bodies_) Release(*body);
  colliders_.clear();
  bodies_.clear();
  if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (CurrentWorld() == nullptr) throw std::logic_error("No physics world is current");
  return *CurrentWorld();
}

bool PhysicsWorld::HasCurrent() { return CurrentWorld() != nullptr; }

// Stores the pointer without taking ownership. The destructor clears it only if this world is
// still the current one.
void PhysicsWorld::SetCurrent(PhysicsWorld* world) { CurrentWorld() = world; }

void PhysicsWorld::Step(float scaledDelta) {
  // Comes before the check on the time, so objects moved while the game is paused are still
  // followed.
  FollowObjects();
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!(scaledDelta > 0.0f) || !std::isfinite(scaledDelta)) return;
  unsteppedSeconds_ += scaledDelta;
  // The small allowance keeps a frame of exactly one step from rounding down to none.
  int steps = static_cast<int>(std::floor(unsteppedSeconds_ / FIXED_STEP + 1e-6));
  // After a long stall the whole backlog is dropped, including the part of a step left over.
  // Otherwise each slow frame would leave more steps for the next one to catch up on.
  if (steps > MAX_STEPS_PER_CALL) {
    steps = MAX_STEPS_PER_CALL;
    unsteppedSeconds_ = 0.0;
  } else {
    // With 2.5 steps of time saved up, two run and half a step stays for the next call. The
    // allowance above can count a step that is not quite full, so the remainder is kept from going
    // below zero.
    unsteppedSeconds_ = std::max(0.0, unsteppedSeconds_ - steps * static_cast<double>(FIXED_STEP));
  }
  for (int step = 0; step < steps; ++step) {
    for (Rigidbody* body : bodies_) body->ApplyPendingForce();
    // No sub-steps of its own: this loop already runs the fixed steps.
    dynamics_->stepSimulation(FIXED_STEP, 0, FIXED_STEP);
  }
  // Without a step the bodies have not moved, so there is nothing to write to the objects.
  if (steps == 0) return;
  for (Rigidbody* body : bodies_) body->WriteToObject();
  // Reads positions from the objects, so it has to follow WriteToObject.
  ParkOutOfBounds();
}

bool PhysicsWorld::HasAwakeBodies() const {
  return std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody* body) {
    // A sleeping body with a force still pending counts as awake, because that force has yet to
    // act on it.
    return !body->parked_ && !body->kinematic_ && body->body_ != nullptr && body->body_->isInWorld() &&
           (body->body_->isActive() || body->pendingForce_ != glm::vec3(0.0f));
  });
}

// Takes bodies that have left the bounds out of the simulation but keeps them in bodies_.
// FollowObjects puts one back when its object is moved by hand to a place inside the bounds.
void PhysicsWorld::ParkOutOfBounds() {
  for (Rigidbody* body : bodies_) {
    if (body->parked_ || body->kinematic_ || body->body_ == nullptr || !body->body_->isInWorld()) continue;
    if (InsideBounds(body->GetTransform().Position())) continue;
    TakeOut(*body);
    body->parked_ = true;
  }
}

bool PhysicsWorld::InsideBounds(const glm::vec3& position) const {
  // The limits themselves count as inside. A position with a NaN in it fails the comparisons and
  // so counts as outside.
  return glm::all(glm::greaterThanEqual(position, boundsMin_)) &&
         glm::all(glm::lessThanEqual(position, boundsMax_));
}

void PhysicsWorld::SetSimulationBounds(glm::vec3 min, glm::vec3 max) {
  // The corners may be given in any order: x values of 5 and -5 become the range -5 to 5.
  boundsMin_ = glm::min(min, max);
  boundsMax_ = glm::max(min, max);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Warning("Layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                 " are not physics layers; their collisions are left as they are");
    return;
  }
  const auto a = static_cast<std::size_t>(layerA);
  const auto b = static_cast<std::size_t>(layerB);
  if (ignore) {
    // The table is kept symmetric: ignoring layers 2 and 5 sets bit 5 in row 2 and bit 2 in row 5.
    // LayerFilter relies on this, as Bullet may hand it a pair in either order.
    ignoredLayers_[a] |= std::uint32_t{1} << layerB;
    ignoredLayers_[b] |= std::uint32_t{1} << layerA;
  } else {
    ignoredLayers_[a] &= ~(std::uint32_t{1} << layerB);
    ignoredLayers_[b] &= ~(std::uint32_t{1} << layerA);
  }
  RefilterAll();
}

bool PhysicsWorld::IsLayerCollisionIgnored(int layerA, int layerB) const {
  // Layers outside the table are never ignored, which matches what LayerFilter does with them.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (ignoredLayers_[static_cast<std::size_t>(layerA)] & (std::uint32_t{1} << layerB)) != 0;
}

void PhysicsWorld::RefilterAll() {
  // Pairs already found were let through by the old rule: each object is found anew under the new one.
  btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) dynamics_->refreshBroadphaseProxy(objects[i]);
}

// Brings the physics side up to date with the objects. A changed scale needs new shapes and goes
// through Place; a mere move only shifts what is already there. Rescaled objects are collected
// without duplicates, so one with several boxes is rebuilt once.
void PhysicsWorld::FollowObjects() {
  std::vector<SceneObject*> rescaled;
  auto noteRescaled = [&rescaled](SceneObject& object) {
    if (std::find(rescaled.begin(), rescaled.end(), &object) == rescaled.end()) rescaled.push_back(&object);
  };
  for (BoxCollider* collider : colliders_) {
    // An exact comparison works because shapeScale_ is a copy of the scale the shape was last
    // built for.
    if (collider->Object().GetTransform().LossyScale() != collider->shapeScale_) {
      noteRescaled(collider->Object());
    } else if (collider->standaloneInWorld_) {
      MoveStandalone(*collider);
    }
  }
  for (Rigidbody* body : bodies_) {
    if (body->body_ == nullptr || !body->ObjectMovedByHand()) continue;
    body->MoveToObject();
    if (body->parked_) {
      // A parked body that was moved but is still out of bounds takes the new pose and stays out
      // of the world.
      if (!InsideBounds(body->GetTransform().Position())) continue;
      PutIn(*body);
    }
    // Refreshes the bounds in the broadphase at once, so that a ray cast before the next step
    // finds the body in its new place.
    dynamics_->updateSingleAabb(body->body_.get());
  }
  for (SceneObject* object : rescaled) Place(*object);
}

glm::vec3 PhysicsWorld::Gravity() const { return bullet::FromBullet(dynamics_->getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  dynamics_->setGravity(bullet::ToBullet(gravity));
  // The library leaves sleeping bodies with the old gravity; they would wake up falling the old way.
  for (Rigidbody* body : bodies_) {
    if (body->body_ != nullptr) body->ApplyGravity(gravity);
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, std::uint32_t layerMask, float maxDistance) {
  std::vector<RaycastHit> hits = RaycastAll(ray, layerMask, maxDistance);
  if (hits.empty()) return std::nullopt;
  // RaycastAll sorts by distance, so the first hit is the nearest.
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, std::uint32_t layerMask, float maxDistance) {
  FollowObjects();
  const float directionLength = glm::length(ray.direction);
  const bool usable = directionLength > 0.0f && std::isfinite(directionLength) && maxDistance > 0.0f &&
                      std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) &&
                      std::isfinite(ray.origin.z);
  if (!usable) return {};
  const glm::vec3 direction = ray.direction / directionLength;
  // An infinite maxDistance is accepted, but the ray's end point must be finite, so the length is
  // capped.
  const float length = std::min(maxDistance, LONGEST_RAY);
  const btVector3 from = bullet::ToBullet(ray.origin);
  const btVector3 to = bullet::ToBullet(ray.origin + direction * length);

  // Filters by layer during the test itself, so objects on other layers never reach the list of
  // hits.
  RayHitCollector collector([layerMask](const btCollisionObject& object) {
    const SceneObject* owner = OwnerOf(object);
    return owner != nullptr && LayerInMask(owner->Layer(), layerMask);
  });
  dynamics_->rayTest(from, to, collector);

  std::vector<RaycastHit> hits;
  for (const RayHitCollector::Hit& raw : collector.Hits()) {
    BoxCollider* collider = HitCollider(*raw.object, raw.childIndex);
    if (collider == nullptr) continue;
    // The fraction runs from 0 to 1 along the shortened ray: 0.25 of a length of 40 is a distance
    // of 10. As direction has unit length, the same number gives the hit point.
    const float distance = raw.fraction * length;
    hits.push_back({collider, &collider->Object(), ray.origin + direction * distance, distance});
  }
  // Hits at equal distance keep the order in which the collector holds them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

void PhysicsWorld::AddCollider(BoxCollider& collider) {
  if (collider.world_ == this) return;
  // The collider must be in the list before Place runs, because Place finds an object's boxes
  // through CollidersOf.
  colliders_.push_back(&collider);
  collider.world_ = this;
  Place(collider.Object());
}

void PhysicsWorld::RemoveCollider(BoxCollider& collider) {
  if (collider.world_ != this) return;
  TakeOut(collider);
  // Erased before Place below, so that the body is put together again without this box.
  std::erase(colliders_, &collider);
  collider.world_ = nullptr;
  // The body it was part of must drop it before its shape goes.
  if (BodyOf(collider.Object()) != nullptr) Place(collider.Object());
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.world_ == this) return;
  if (BodyOf(body.Object()) != nullptr) {
    Log::Warning("\"" + body.Object().Name() + "\" already has a rigid body; the second one is ignored");
    // The refused body does not get this world as its world_, so a later RemoveBody for it returns
    // without touching the first body.
    return;
  }
  bodies_.push_back(&body);
  body.world_ = this;
  Place(body.Object());
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (body.world_ != this) return;
  Release(body);
  // Once the body is off the list, Place no longer finds it and puts the object's remaining boxes
  // into the world as standalone ones.
  std::erase(bodies_, &body);
  Place(body.Object());
}

// Detaches a body and drops all that was built for it. The velocities are copied to the component
// before the Bullet body goes, since they would be lost with it. The Bullet body is destroyed
// before the compound shape it may still point to. The caller takes care of bodies_, which lets
// the destructor call this while looping over that list.
void PhysicsWorld::Release(Rigidbody& body) {
  TakeOut(body);
  if (body.body_ != nullptr) {
    body.velocity_ = bullet::FromBullet(body.body_->getLinearVelocity());
    body.angularVelocity_ = bullet::FromBullet(body.body_->getAngularVelocity());
  }
  body.body_.reset();
  body.compound_.reset();
  body.shape_ = nullptr;
  body.parts_.clear();
  body.pendingForce_ = glm::vec3(0.0f);
  body.parked_ = false;
  body.world_ = nullptr;
}

// Rebuilds everything one object has in the world, after a box or body was added, removed or
// changed, or the object was rescaled. All its parts come out first, because BuildShape may
// destroy a shape that the world would still be using. With a body, two solid boxes and a trigger,
// the two boxes become parts of the body and the trigger stands alone.
void PhysicsWorld::Place(SceneObject& object) {
  Rigidbody* body = BodyOf(object);
  const std::vector<BoxCollider*> colliders = CollidersOf(object);
  for (BoxCollider* collider : colliders) TakeOut(*collider);
  if (body != nullptr) TakeOut(*body);
  const glm::vec3 scale = object.GetTransform().LossyScale();
  std::vector<BoxCollider*> parts;
  for (BoxCollider* collider : colliders) {
    collider->BuildShape(scale);
    if (body != nullptr && !collider->IsTrigger()) {
      parts.push_back(collider);
    } else {
      PutIn(*collider);
    }
  }
  if (body == nullptr) return;
  body->Assemble(parts);
  // A parked body comes back here as well. If it is still out of bounds, the next step that runs
  // parks it again.
  PutIn(*body);
}

void PhysicsWorld::TakeOut(BoxCollider& collider) {
  // The flag makes a repeated call do nothing, so Place can call this for boxes that belong to a
  // body.
  if (!collider.standaloneInWorld_) return;
  dynamics_->removeCollisionObject(collider.standalone_.get());
  collider.standaloneInWorld_ = false;
}

void PhysicsWorld::TakeOut(Rigidbody& body) {
  if (body.body_ != nullptr && body.body_->isInWorld()) dynamics_->removeRigidBody(body.body_.get());
}

void PhysicsWorld::PutIn(BoxCollider& collider) {
  btCollisionObject& object = *collider.standalone_;
  object.setCollisionShape(collider.shape_.get());
  object.setWorldTransform(bullet::PoseOf(collider.Object().GetTransform()) * collider.Offset());
  int flags = object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  if (collider.IsTrigger()) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  } else {
    // The collision object is reused, so the flag has to be cleared when a box stops being a
    // trigger.
    flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  object.setCollisionFlags(flags);
  object.setFriction(collider.Material().friction);
  object.setRestitution(collider.Material().bounciness);
  object.setUserPointer(&collider);
  // The index tells OwnerOf and HitCollider which type to cast the user pointer to, so the two
  // must be set together. Both come before the object is added, since adding it can already run
  // LayerFilter, which calls OwnerOf.
  object.setUserIndex(STANDALONE_COLLIDER);
  dynamics_->addCollisionObject(&object, STATIC_GROUP, STATIC_MASK);
  collider.standaloneInWorld_ = true;
}

void PhysicsWorld::PutIn(Rigidbody& body) {
  body.parked_ = false;
  body.body_->setUserPointer(&body);
  body.body_->setUserIndex(RIGID_BODY);
  // The library picks the body's collision group from whether it is kinematic at the moment it is added.
  dynamics_->addRigidBody(body.body_.get());
  // Adding a body makes Bullet write the world's gravity into it, so ApplyGravity has to come
  // afterwards for its own result to stand.
  body.ApplyGravity(Gravity());
  body.body_->activate(true);
}

void PhysicsWorld::MoveStandalone(BoxCollider& collider) {
  const btTransform pose = bullet::PoseOf(collider.Object().GetTransform()) * collider.Offset();
  btCollisionObject& object = *collider.standalone_;
  // Boxes that have not moved skip the broadphase update, which keeps calling this on each step
  // and ray cast cheap.
  if (pose == object.getWorldTransform()) return;
  object.setWorldTransform(pose);
  dynamics_->updateSingleAabb(&object);
}

// AddBody refuses a second body on an object, so the first match is the only one.
Rigidbody* PhysicsWorld::BodyOf(const SceneObject& object) const {
  for (Rigidbody* body : bodies_) {
    if (&body->Object() == &object) return body;
  }
  return nullptr;
}

// Keeps the order of colliders_, which is also the order in which Place hands the parts to a body.
std::vector<BoxCollider*> PhysicsWorld::CollidersOf(const SceneObject& object) const {
  std::vector<BoxCollider*> found;
  for (BoxCollider* collider : colliders_) {
    if (&collider->Object() == &object) found.push_back(collider);
  }
  return found;
}

// Finds the box behind a ray hit, or null if there is none to name. For a body of several boxes
// the child index is used directly as an index into parts_, so the compound's children must be in
// the same order as parts_.
BoxCollider* PhysicsWorld::HitCollider(const btCollisionObject& object, int childIndex) {
  switch (object.getUserIndex()) {
    case STANDALONE_COLLIDER:
      return static_cast<BoxCollider*>(object.getUserPointer());
    case RIGID_BODY: {
      const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
      // A body of a single box reports no child: the box is the whole shape.
      if (body->compound_ == nullptr) return body->parts_.size() == 1 ? body->parts_.front() : nullptr;
      if (childIndex < 0 || childIndex >= static_cast<int>(body->parts_.size())) return nullptr;
      return body->parts_[static_cast<std::size_t>(childIndex)];
    }
    default:
      return nullptr;
  }
}

// Needs only the object and no child index, since a body and its parts share one scene object. An
// object without one of the two tags has no owner: rays skip it, and LayerFilter applies no layer
// rule to it.
const SceneObject* PhysicsWorld::OwnerOf(const btCollisionObject& object) {
  switch (object.getUserIndex()) {
    case STANDALONE_COLLIDER:
      return &static_cast<const BoxCollider*>(object.getUserPointer())->Object();
    case RIGID_BODY:
      return &static_cast<const Rigidbody*>(object.getUserPointer())->Object();
    default:
      return nullptr;
  }
}

}  // namespace engine
