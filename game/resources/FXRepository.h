#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "game/resources/PoolTemplate.h"
#include "game/resources/PoolingObject.h"
#include "game/resources/ResourcePool.h"

namespace game {

// Lends the burning embers of the end-game animations. The pool is static, so only one repository may
// exist; it starts empty, since most matches burn nothing, and its first borrow makes ten at once.
class FXRepository : public engine::Component {
 public:
  static constexpr int EMBER_POOL_SIZE = 0;

  explicit FXRepository(PoolTemplate emberTemplate) : emberTemplate_(std::move(emberTemplate)) {}

  // The lent ember's T (the burn asks for its particle emitter), without an expiry: it goes back when its
  // card's dissolve ends or the card is cleared. Throws std::logic_error when no repository exists.
  template <class T>
  static T* GetEmberFX();

  // Null while no repository exists.
  static ResourcePool* EmberResourcePool() { return emberResourcePool.get(); }

  // Forgets the pool and the instance, so that a test starts without another's leftovers. Destroying the
  // repository does the same.
  static void Reset();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  inline static std::unique_ptr<ResourcePool> emberResourcePool;

  PoolTemplate emberTemplate_;
};

template <class T>
T* FXRepository::GetEmberFX() {
  if (emberResourcePool == nullptr) throw std::logic_error("No FXRepository exists to lend an ember");
  return emberResourcePool->BorrowMeObjectFromPool<T>(PoolingObject::NO_EXPIRY);
}

}  // namespace game
