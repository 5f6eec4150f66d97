#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/resources/PoolTemplate.h"

namespace game {

// Copies of one template made ahead of use and lent out on request, so that effects are neither created
// nor destroyed during play. The idle copies wait, inactive, on a last-in-first-out stack under a holder
// object; each carries a PoolingObject that brings it back. The pool never shrinks and never destroys a
// copy; it grows by EXPANDED_POOL_SIZE whenever a borrow finds the stack empty, so borrowing cannot fail.
//
// Copies point back at their pool: the pool must outlive them, and it cannot be copied or moved.
class ResourcePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 10;
  static constexpr int EXPANDED_POOL_SIZE = 10;

  // Makes the holder, named after the template followed by "'s", under `parent`, and `poolSize` copies.
  ResourcePool(engine::Transform& parent, PoolTemplate objectTemplate, int poolSize = DEFAULT_POOL_SIZE);
  ResourcePool(const ResourcePool&) = delete;
  ResourcePool& operator=(const ResourcePool&) = delete;

  // The copies made at creation; growth does not change it.
  int PoolSize() const { return poolSize_; }
  int ExpandedPoolSize() const { return EXPANDED_POOL_SIZE; }
  // The idle copies, the next to be lent last.
  const std::vector<engine::SceneObject*>& Pool() const { return pool_; }

  // Activates an idle copy and returns its T: a component type, or engine::Transform. A positive expiry
  // makes the copy return itself that many seconds (of scaled time) later; zero or less leaves it out
  // until someone calls its PoolingObject's Disable.
  template <class T>
  T* BorrowMeObjectFromPool(float expirationTimeInSeconds);
  engine::SceneObject& BorrowObject(float expirationTimeInSeconds);

  // Puts the copy back under the holder (keeping its world position) and on the stack, without
  // deactivating it: PoolingObject::Disable does that. A copy already on the stack is not stacked twice,
  // which would later lend one object to two borrowers.
  void SendBackToThePool(engine::SceneObject& giveMeBack);

  engine::Transform& GetParent() const { return holder_; }

 private:
  void AddCopies(int quantity);

  PoolTemplate objectTemplate_;
  int poolSize_;
  engine::Transform& holder_;
  std::vector<engine::SceneObject*> pool_;
};

template <class T>
T* ResourcePool::BorrowMeObjectFromPool(float expirationTimeInSeconds) {
  engine::SceneObject& copy = BorrowObject(expirationTimeInSeconds);
  if constexpr (std::is_same_v<T, engine::Transform>) {
    return &copy.GetTransform();
  } else {
    return copy.Get<T>();
  }
}

}  // namespace game
