#include "game/resources/PoolingObject.h"

#include "engine/core/SceneObject.h"
#include "game/resources/ResourcePool.h"

namespace game {

namespace {
constexpr const char* DISABLE_CALL = "Disable";
}  // namespace

void PoolingObject::Disable() {
  disableItSelfInSeconds = NO_EXPIRY;
  // Delayed calls outlive deactivation: a pending expiry of an earlier loan, left running, would take
  // the copy away from whoever borrows it next.
  CancelInvoke(DISABLE_CALL);
  if (resourcePool != nullptr) resourcePool->SendBackToThePool(Object());
  Object().SetActive(false);
}

void PoolingObject::DisableObject(engine::SceneObject& object) {
  if (auto* pooling = object.Get<PoolingObject>()) {
    pooling->Disable();
  } else {
    object.SetActive(false);
  }
}

void PoolingObject::OnEnabled() {
  if (resourcePool != nullptr) GetTransform().SetParent(&resourcePool->GetParent(), true);
  if (disableItSelfInSeconds > 0) InvokeLater(DISABLE_CALL, disableItSelfInSeconds, [this] { Disable(); });
}

}  // namespace game
