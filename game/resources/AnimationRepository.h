#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "game/resources/AnimationTemplates.h"
#include "game/resources/ResourcePool.h"

namespace engine {
class Transform;
}

namespace game {

class GameScoreBalloonAnimation;

// Lends the animations' effect objects to anyone, without a reference to the component: the pools are
// static, so only one repository may exist. It builds them at creation, under its own object.
// Everything is lent without an expiry; each effect goes back when it or its borrower calls
// PoolingObject::Disable.
class AnimationRepository : public engine::Component {
 public:
  static constexpr int SCORE_BALLOON_POOL_SIZE = 2;
  static constexpr int CARD_GLINT_LAYER_POOL_SIZE = 2;
  static constexpr int SHINNING_LAYER_POOL_SIZE = 1;
  static constexpr int CARD_SELECTION_LAYER_POOL_SIZE = 1;

  explicit AnimationRepository(AnimationTemplates templates) : templates_(std::move(templates)) {}

  // Each throws std::logic_error when no repository exists.
  static GameScoreBalloonAnimation* GetAnimatedGameScoreBalloon();
  static engine::Transform* GetAnimatedCardGlintLayer();
  static engine::Transform* GetAnimatedShinningLayer();
  static engine::Transform* GetAnimatedCardSelectionLayer();

  // Null while no repository exists.
  static ResourcePool* AnimatedGameScoreBalloonResourcePool() {
    return animatedGameScoreBalloonResourcePool.get();
  }
  static ResourcePool* AnimatedCardGlintLayerResourcePool() {
    return animatedCardGlintLayerResourcePool.get();
  }
  static ResourcePool* AnimatedShinningLayerResourcePool() { return animatedShinningLayerResourcePool.get(); }
  static ResourcePool* AnimatedCardSelectionLayerResourcePool() {
    return animatedCardSelectionLayerResourcePool.get();
  }

  // Forgets the pools and the instance, so that a test starts without another's leftovers. Destroying
  // the repository does the same.
  static void Reset();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  inline static std::unique_ptr<ResourcePool> animatedGameScoreBalloonResourcePool;
  inline static std::unique_ptr<ResourcePool> animatedCardGlintLayerResourcePool;
  inline static std::unique_ptr<ResourcePool> animatedShinningLayerResourcePool;
  inline static std::unique_ptr<ResourcePool> animatedCardSelectionLayerResourcePool;

  AnimationTemplates templates_;
};

}  // namespace game
