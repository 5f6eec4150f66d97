/*
 * Turns each sound request into a borrowed AudioSource that plays at the current volume. Creating
 * the component fills the static pools and destroying it empties them; in between, requests reach
 * Play, which finds the pool by the effect's index. Outside that span the pool pointers are null
 * and requests end silently.
 */
#include "game/resources/SfxPools.h"

#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/resources/RandomUtils.h"
#include "game/resources/SoleInstance.h"

namespace game {

namespace {
void PlayOneOf(SoundEffect first, SoundEffect second) {
  const std::array<std::function<void()>, 2> variants = {[first] { SfxPools::Play(first); },
                                                         [second] { SfxPools::Play(second); }};
  RandomUtils::RandomizeAction(0, 2, variants);
}
}  // namespace

void SfxPools::PlayMovingCard() { PlayOneOf(SoundEffect::MOVING_CARD_1, SoundEffect::MOVING_CARD_2); }

void SfxPools::PlayFlippingCard() { PlayOneOf(SoundEffect::FLIPPING_CARD_1, SoundEffect::FLIPPING_CARD_2); }

void SfxPools::Play(SoundEffect effect) {
  ResourcePool* pool = PoolOf(effect);
  const float volume = Volume();
  if (volume <= 0 || pool == nullptr) return;
  auto* source = pool->BorrowMeObjectFromPool<engine::AudioSource>(SFX_EXPIRATION_TIME);
  if (source == nullptr || source->Clip() == nullptr) return;
  source->SetVolume(volume);
  source->Play();
}

int SfxPools::InitialPoolSize(SoundEffect effect) {
  switch (effect) {
    // Card moves and flips come in quick runs (a group dropped on a pile, a draw of three).
    case SoundEffect::CARD_MOVED_TO_FOUNDATION:
    case SoundEffect::MOVING_CARD_1:
    case SoundEffect::MOVING_CARD_2:
    case SoundEffect::FLIPPING_CARD_1:
    case SoundEffect::FLIPPING_CARD_2:
      return 2;
    default:
      return 1;
  }
}

void SfxPools::Reset() {
  for (auto& pool : pools) pool.reset();
  SoleInstance<SfxPools>::Release();
}

void SfxPools::OnCreated() {
  // Claiming comes first because it can throw: a refused second instance then leaves the first
  // one's pools untouched.
  SoleInstance<SfxPools>::Claim(*this, "SfxPools");
  for (std::size_t i = 0; i < SOUND_EFFECT_COUNT; ++i) {
    // The index is also the enum value, so templates_ must follow the enum's order: entry 12 is
    // MOVING_CARD_1 and starts with two copies.
    const auto effect = static_cast<SoundEffect>(i);
    pools[i] = std::make_unique<ResourcePool>(GetTransform(), templates_[i], InitialPoolSize(effect));
  }
}

// The user's switch outlives the scene; only the pools, whose copies die with it, are forgotten.
void SfxPools::OnDestroyed() {
  // An instance that Claim refused must not clear the holder's pools.
  if (SoleInstance<SfxPools>::IsHeldBy(*this)) Reset();
}

}  // namespace game
