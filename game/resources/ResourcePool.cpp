/*
 * Makes copies under a holder, lends them from the back of a vector and puts them back there, so
 * the last one returned is the next lent. A loan runs from BorrowObject through activation to
 * PoolingObject::Disable, which calls SendBackToThePool.
 */
#include "game/resources/ResourcePool.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "game/resources/PoolingObject.h"

namespace game {

namespace {
engine::Transform& MakeHolder(engine::Transform& parent, const std::string& templateName) {
  return parent.Object().GetScene().CreateObject(templateName + "'s", &parent).GetTransform();
}
}  // namespace

// The holder takes its name from the member, because the parameter has been moved from by then;
// this relies on objectTemplate_ being declared before holder_.
ResourcePool::ResourcePool(engine::Transform& parent, PoolTemplate objectTemplate, int poolSize)
    : objectTemplate_(std::move(objectTemplate)),
      poolSize_(poolSize),
      holder_(MakeHolder(parent, objectTemplate_.Name())) {
  AddCopies(poolSize_);
}

void ResourcePool::AddCopies(int quantity) {
  engine::Scene& scene = holder_.Object().GetScene();
  for (int i = 0; i < quantity; ++i) {
    engine::SceneObject& copy = objectTemplate_.Instantiate(scene);
    // Each batch counts from 0 again, so names repeat across batches; nothing looks copies up by name.
    copy.SetName(copy.Name() + std::to_string(i));
    copy.GetTransform().SetParent(&holder_, true);
    copy.SetActive(false);
    copy.AddComponent<PoolingObject>().SetResourcePool(this);
    pool_.push_back(&copy);
  }
}

engine::SceneObject& ResourcePool::BorrowObject(float expirationTimeInSeconds) {
  // An empty pool gains copies 0 to 9; number 9 is lent and nine stay idle.
  if (pool_.empty()) AddCopies(EXPANDED_POOL_SIZE);
  engine::SceneObject& copy = *pool_.back();
  pool_.pop_back();
  // Stored before SetActive, because PoolingObject::OnEnabled reads it during activation.
  if (expirationTimeInSeconds > 0)
    copy.Get<PoolingObject>()->ScheduleAutoDisableInSeconds(expirationTimeInSeconds);
  // Activation runs the copy's own start: PoolingObject arms the expiry, effects begin playing.
  copy.SetActive(true);
  return copy;
}

void ResourcePool::SendBackToThePool(engine::SceneObject& giveMeBack) {
  giveMeBack.GetTransform().SetParent(&holder_, true);
  // Compares addresses along the whole idle stack, so a return costs more as more copies lie idle.
  if (std::find(pool_.begin(), pool_.end(), &giveMeBack) == pool_.end()) pool_.push_back(&giveMeBack);
}

}  // namespace game
