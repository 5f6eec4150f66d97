/*
 * Builds the static ember pool when the component is created and drops it in Reset, so GetEmberFX
 * can lend only between the two.
 */
#include "game/resources/FXRepository.h"

#include "game/resources/SoleInstance.h"

namespace game {

void FXRepository::Reset() {
  emberResourcePool.reset();
  SoleInstance<FXRepository>::Release();
}

void FXRepository::OnCreated() {
  SoleInstance<FXRepository>::Claim(*this, "FXRepository");
  emberResourcePool = std::make_unique<ResourcePool>(GetTransform(), emberTemplate_, EMBER_POOL_SIZE);
}

void FXRepository::OnDestroyed() {
  if (SoleInstance<FXRepository>::IsHeldBy(*this)) Reset();
}

}  // namespace game
