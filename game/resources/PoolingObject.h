#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class ResourcePool;

// Brings a pooled copy home: either by itself, after the expiry its borrower asked for, or when the effect
// it carries calls Disable at its end.
class PoolingObject : public engine::Component {
 public:
  static constexpr float NO_EXPIRY = -1;

  void SetResourcePool(ResourcePool* resourcePool) { this->resourcePool = resourcePool; }
  ResourcePool* GetResourcePool() const { return resourcePool; }

  // Takes effect at the next activation.
  void ScheduleAutoDisableInSeconds(float time) { disableItSelfInSeconds = time; }
  float DisableItSelfInSeconds() const { return disableItSelfInSeconds; }

  // Back to the pool, then inactive. Without a pool the object is only deactivated.
  void Disable();
  // For effects that end themselves: Disable through the object's PoolingObject, or, for an object that
  // was never pooled, deactivation alone.
  static void DisableObject(engine::SceneObject& object);

 protected:
  void OnEnabled() override;

 private:
  ResourcePool* resourcePool = nullptr;
  float disableItSelfInSeconds = NO_EXPIRY;
};

}  // namespace game
