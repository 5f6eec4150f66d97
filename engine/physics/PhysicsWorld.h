#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class BoxCollider;
class Rigidbody;
class SceneObject;

// The simulated world of colliders and rigid bodies. The runtime owns one, makes it current and steps it
// once per frame with the scaled frame time; colliders and bodies join the current world when enabled.
class PhysicsWorld {
 public:
  static constexpr float FIXED_STEP = 1.0f / 60.0f;
  // After a long stall (the app back from the background) the backlog is dropped instead of replayed.
  static constexpr int MAX_STEPS_PER_CALL = 5;
  static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
  static constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();
  // What NO_LIMIT becomes for the library, which needs a finite ray: far beyond any scene.
  static constexpr float LONGEST_RAY = 100000.0f;
  static constexpr int LAYER_COUNT = 32;

  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  static PhysicsWorld& Current();
  static bool HasCurrent();
  static void SetCurrent(PhysicsWorld* world);

  // Brings colliders and bodies up to date with their objects, runs as many fixed steps as the time
  // calls for, and writes the bodies' new places back to their objects.
  void Step(float scaledDelta);
  // Whether a dynamic body is still moving in the simulation (neither asleep, parked nor kinematic), or
  // has a force waiting for the next step.
  bool HasAwakeBodies() const;
  // Colliders follow their objects; kinematic bodies too; a dynamic body whose object was moved by hand
  // goes with it. Steps and ray casts call this themselves.
  void FollowObjects();

  glm::vec3 Gravity() const;
  void SetGravity(glm::vec3 gravity);

  // Colliders and bodies of the two layers pass through each other (a layer with itself too). Ray casts
  // still find both. Layers outside [0, LAYER_COUNT) are refused with a warning.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool IsLayerCollisionIgnored(int layerA, int layerB) const;

  // A dynamic body whose position leaves the box stops being simulated where it is, keeping its velocity,
  // so that what has flown off the scene costs nothing; it comes back when its object is moved by hand
  // into the box. The box is unbounded until set.
  void SetSimulationBounds(glm::vec3 min, glm::vec3 max);

  // The nearest collider on the ray whose object's layer is in the mask (bit n for layer n). Triggers count.
  std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask = ALL_LAYERS,
                                    float maxDistance = NO_LIMIT);
  // Every such collider, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, std::uint32_t layerMask = ALL_LAYERS,
                                     float maxDistance = NO_LIMIT);

 private:
  friend class BoxCollider;
  friend class Rigidbody;

  class LayerFilter;

  // What a collision object's user pointer points to.
  enum Owner { STANDALONE_COLLIDER = 1, RIGID_BODY = 2 };

  void AddCollider(BoxCollider& collider);
  void RemoveCollider(BoxCollider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Decides, for one object, which of its colliders make up its body and which stand alone, and puts
  // them all back into the simulation with shapes for the object's current scale.
  void Place(SceneObject& object);
  void TakeOut(BoxCollider& collider);
  void TakeOut(Rigidbody& body);
  void PutIn(BoxCollider& collider);
  void PutIn(Rigidbody& body);
  void Release(Rigidbody& body);
  Rigidbody* BodyOf(const SceneObject& object) const;
  std::vector<BoxCollider*> CollidersOf(const SceneObject& object) const;
  void MoveStandalone(BoxCollider& collider);
  bool InsideBounds(const glm::vec3& position) const;
  // Takes out of the simulation the bodies that have left the bounds.
  void ParkOutOfBounds();
  void RefilterAll();
  static BoxCollider* HitCollider(const btCollisionObject& object, int childIndex);
  static const SceneObject* OwnerOf(const btCollisionObject& object);

  // First, so that it outlives the pair cache that asks it.
  std::unique_ptr<LayerFilter> layerFilter_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  // Bit b of entry a: layers a and b pass through each other.
  std::array<std::uint32_t, LAYER_COUNT> ignoredLayers_{};
  glm::vec3 boundsMin_{-NO_LIMIT};
  glm::vec3 boundsMax_{NO_LIMIT};
  std::vector<BoxCollider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  double unsteppedSeconds_ = 0.0;
};

}  // namespace engine
