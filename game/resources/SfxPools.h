#pragma once

#include <array>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "game/resources/ResourcePool.h"
#include "game/resources/SoundEffect.h"
#include "game/settings/SharedState.h"

namespace game {

// The game's sound effects, playable from anywhere without a reference to the component: the sixteen
// pools are static, so only one instance may exist; it builds them at creation, under its own object.
// Every play borrows an instance of its own for SFX_EXPIRATION_TIME, so that quick repeats of a sound
// overlap instead of cutting each other off; a clip longer than that is cut off when its instance goes back.
class SfxPools : public engine::Component {
 public:
  static constexpr float SFX_EXPIRATION_TIME = 3.0f;
  static constexpr float VOLUME_ON = 0.7f;
  static constexpr float VOLUME_OFF = 0.0f;

  explicit SfxPools(SoundEffectTemplates templates) : templates_(std::move(templates)) {}

  static void PlayGenericButtonClick() { Play(SoundEffect::GENERIC_BUTTON_CLICK); }
  static void PlayShowHideLayeredScreen() { Play(SoundEffect::SHOW_HIDE_LAYERED_SCREEN); }
  static void PlayShuffleCards() { Play(SoundEffect::SHUFFLE_CARDS); }
  static void PlayDistributeCards() { Play(SoundEffect::DISTRIBUTE_CARDS); }
  static void PlayRevealPilesTopCards() { Play(SoundEffect::REVEAL_PILES_TOP_CARDS); }
  static void PlayTipClick() { Play(SoundEffect::TIP_CLICK); }
  static void PlayTipAnimationEnd() { Play(SoundEffect::TIP_ANIMATION_END); }
  static void PlayMagicWandClick() { Play(SoundEffect::MAGIC_WAND_CLICK); }
  static void PlayMagicWandCardReveal() { Play(SoundEffect::MAGIC_WAND_CARD_REVEAL); }
  static void PlayUndoClick() { Play(SoundEffect::UNDO_CLICK); }
  static void PlayReplenish() { Play(SoundEffect::REPLENISH); }
  static void PlayCardMovedToFoundation() { Play(SoundEffect::CARD_MOVED_TO_FOUNDATION); }
  // One of the two variants, each with an even chance at every play.
  static void PlayMovingCard();
  static void PlayFlippingCard();

  // The user's switch: effects play at VOLUME_ON, or not at all.
  static void EnableAudio(bool enabled) { SharedState::Current().soundEffects = enabled; }
  static float Volume() { return SharedState::Current().soundEffects ? VOLUME_ON : VOLUME_OFF; }

  // Nothing is borrowed while effects are off, nor while no instance exists (a scene without sound).
  // A sound whose clip could not be loaded is borrowed but stays silent; its loading said so in the log.
  static void Play(SoundEffect effect);

  // The copies each pool starts with, before any growth.
  static int InitialPoolSize(SoundEffect effect);
  // Null while no instance exists.
  static ResourcePool* PoolOf(SoundEffect effect) { return pools[IndexOf(effect)].get(); }

  // Forgets the pools and the instance, so that a test starts without another's leftovers. Destroying the
  // instance forgets the pools too. The switch is shared state (SharedState::Reset).
  static void Reset();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  inline static std::array<std::unique_ptr<ResourcePool>, SOUND_EFFECT_COUNT> pools;

  SoundEffectTemplates templates_;
};

}  // namespace game
