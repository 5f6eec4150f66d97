/*
 * Four static pools are filled when the component is created and dropped when it ends; in between,
 * the static getters borrow from them. OnCreated has to run before a getter is called, since
 * Require turns a null pool into an exception.
 */
#include "game/resources/AnimationRepository.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "game/resources/GameScoreBalloonAnimation.h"
#include "game/resources/PoolingObject.h"
#include "game/resources/SoleInstance.h"

namespace game {

namespace {
ResourcePool& Require(const std::unique_ptr<ResourcePool>& pool) {
  if (pool == nullptr) throw std::logic_error("No AnimationRepository exists to lend an effect");
  return *pool;
}
}  // namespace

GameScoreBalloonAnimation* AnimationRepository::GetAnimatedGameScoreBalloon() {
  return Require(animatedGameScoreBalloonResourcePool)
      .BorrowMeObjectFromPool<GameScoreBalloonAnimation>(PoolingObject::NO_EXPIRY);
}

engine::Transform* AnimationRepository::GetAnimatedCardGlintLayer() {
  return Require(animatedCardGlintLayerResourcePool)
      .BorrowMeObjectFromPool<engine::Transform>(PoolingObject::NO_EXPIRY);
}

engine::Transform* AnimationRepository::GetAnimatedShinningLayer() {
  return Require(animatedShinningLayerResourcePool)
      .BorrowMeObjectFromPool<engine::Transform>(PoolingObject::NO_EXPIRY);
}

engine::Transform* AnimationRepository::GetAnimatedCardSelectionLayer() {
  return Require(animatedCardSelectionLayerResourcePool)
      .BorrowMeObjectFromPool<engine::Transform>(PoolingObject::NO_EXPIRY);
}

// Dropping a pool destroys neither its holder nor its copies. The copies keep a raw pointer to the
// pool, so none may be enabled or disabled through its PoolingObject afterwards.
void AnimationRepository::Reset() {
  animatedGameScoreBalloonResourcePool.reset();
  animatedCardGlintLayerResourcePool.reset();
  animatedShinningLayerResourcePool.reset();
  animatedCardSelectionLayerResourcePool.reset();
  SoleInstance<AnimationRepository>::Release();
}

void AnimationRepository::OnCreated() {
  // Claimed before a pool is assigned: if the claim throws, the static pools are still as they
  // were.
  SoleInstance<AnimationRepository>::Claim(*this, "AnimationRepository");
  engine::Transform& parent = GetTransform();
  // Two balloons are made ahead; a third loan while both are out finds the stack empty and adds
  // ten more.
  animatedGameScoreBalloonResourcePool =
      std::make_unique<ResourcePool>(parent, templates_.scoreBalloon, SCORE_BALLOON_POOL_SIZE);
  animatedCardGlintLayerResourcePool =
      std::make_unique<ResourcePool>(parent, templates_.cardGlintLayer, CARD_GLINT_LAYER_POOL_SIZE);
  animatedShinningLayerResourcePool =
      std::make_unique<ResourcePool>(parent, templates_.cardShineLayer, SHINNING_LAYER_POOL_SIZE);
  animatedCardSelectionLayerResourcePool =
      std::make_unique<ResourcePool>(parent, templates_.cardSelectionLayer, CARD_SELECTION_LAYER_POOL_SIZE);
}

void AnimationRepository::OnDestroyed() {
  // A repository that does not hold the claim must leave the static pools alone, or its end would
  // drop those the holder lends from.
  if (SoleInstance<AnimationRepository>::IsHeldBy(*this)) Reset();
}

}  // namespace game
