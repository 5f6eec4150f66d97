/*
 * Owns the tweens and chains and drives them. Creation takes an object from a pool, sets it up and
 * adds it to a live list, which Advance and the kills walk in order. Callbacks can call back into
 * the engine during such a walk, so each walk that may run them holds a BusyScope, which puts off
 * removal until the outermost scope closes. RecycleOver then takes out what is over, resets it and
 * returns it to its pool.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
TweenEngine*& InstalledEngine() {
  static TweenEngine* installed = nullptr;
  return installed;
}
}  // namespace

TweenEngine::TweenEngine() : tweenPool_(*this, "single tweens"), chainPool_(*this, "chains of tweens") {}

TweenEngine::~TweenEngine() {
  // Releasing the callbacks may run the destructors of what they captured, and those may still call the
  // engine, even start tweens: let them find it whole, and end whatever they start too.
  while (!tweens_.empty() || !chains_.empty()) KillAll(false);
  // Cleared last, so that destructors run by the loop above can still reach this engine through
  // Current. If another engine is installed, it stays.
  if (InstalledEngine() == this) InstalledEngine() = nullptr;
}

TweenEngine& TweenEngine::Current() {
  if (InstalledEngine() == nullptr) throw std::logic_error("No tween engine is installed");
  return *InstalledEngine();
}

bool TweenEngine::HasCurrent() { return InstalledEngine() != nullptr; }

void TweenEngine::SetCurrent(TweenEngine* engine) { InstalledEngine() = engine; }

void TweenEngine::SetCapacity(int singleTweens, int groupedTweens) {
  tweenPool_.Reserve(singleTweens);
  chainPool_.Reserve(groupedTweens);
  tweens_.reserve(static_cast<std::size_t>(std::max(0, singleTweens)));
  chains_.reserve(static_cast<std::size_t>(std::max(0, groupedTweens)));
}

TweenHandle TweenEngine::Create(const void* target, TweenTrack track, float duration,
                                std::weak_ptr<const void> lifeToken) {
  Tween& tween = tweenPool_.Acquire();
  tween.Assign(target, std::move(track), duration, std::move(lifeToken));
  // During Advance or a kill this may reallocate the list, which is why those loops go by index
  // and not by iterator.
  tweens_.push_back(&tween);
  return TweenHandle(tween);
}

TweenHandle TweenEngine::ToRotation(const void* target, RotationTrack::Getter getter,
                                    RotationTrack::Setter setter, const glm::vec3& endDegrees, float duration,
                                    RotationMode mode, std::weak_ptr<const void> lifeToken) {
  return Create(
      target,
      TweenTrack(std::in_place_type<RotationTrack>, std::move(getter), std::move(setter), endDegrees, mode),
      duration, std::move(lifeToken));
}

TweenHandle TweenEngine::ToShake(const void* target, ShakeTrack::Getter getter, ShakeTrack::Setter setter,
                                 const ShakeSettings& settings, std::weak_ptr<const void> lifeToken) {
  return Create(target,
                TweenTrack(std::in_place_type<ShakeTrack>, std::move(getter), std::move(setter), settings),
                settings.duration, std::move(lifeToken))
      .SetEasing(Ease::LINEAR);
}

// The lambdas hold the transform by reference and do not keep it alive; the life token is what
// stops the tween from calling them once the object is destroyed. The other transform helpers rely
// on the same.
TweenHandle TweenEngine::Move(Transform& transform, const glm::vec3& end, float duration) {
  return To<glm::vec3>(
      &transform, [&transform] { return transform.Position(); },
      [&transform](glm::vec3 position) { transform.SetPosition(position); }, end, duration,
      transform.Object().LifeToken());
}

TweenHandle TweenEngine::MoveLocal(Transform& transform, const glm::vec3& end, float duration) {
  return To<glm::vec3>(
      &transform, [&transform] { return transform.LocalPosition(); },
      [&transform](glm::vec3 position) { transform.SetLocalPosition(position); }, end, duration,
      transform.Object().LifeToken());
}

TweenHandle TweenEngine::Rotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                                RotationMode mode) {
  return ToRotation(
      &transform, [&transform] { return transform.Rotation(); },
      [&transform](glm::quat rotation) { transform.SetRotation(rotation); }, endDegrees, duration, mode,
      transform.Object().LifeToken());
}

TweenHandle TweenEngine::RotateLocal(Transform& transform, const glm::vec3& endDegrees, float duration,
                                     RotationMode mode) {
  return ToRotation(
      &transform, [&transform] { return transform.LocalRotation(); },
      [&transform](glm::quat rotation) { transform.SetLocalRotation(rotation); }, endDegrees, duration, mode,
      transform.Object().LifeToken());
}

TweenHandle TweenEngine::ScaleLocal(Transform& transform, const glm::vec3& end, float duration) {
  return To<glm::vec3>(
      &transform, [&transform] { return transform.LocalScale(); },
      [&transform](glm::vec3 scale) { transform.SetLocalScale(scale); }, end, duration,
      transform.Object().LifeToken());
}

TweenHandle TweenEngine::Shake(Transform& transform, const ShakeSettings& settings) {
  return ToShake(
      &transform, [&transform] { return transform.Position(); },
      [&transform](glm::vec3 position) { transform.SetPosition(position); }, settings,
      transform.Object().LifeToken());
}

ChainHandle TweenEngine::Chain() {
  TweenChain& chain = chainPool_.Acquire();
  chain.Assign();
  chains_.push_back(&chain);
  return ChainHandle(chain);
}

void TweenEngine::Advance(float scaledDelta, float unscaledDelta) {
  BusyScope busy(*this);
  const double scaled = std::max(0.0f, scaledDelta);
  const double unscaled = std::max(0.0f, unscaledDelta);
  // Only what exists now advances: tweens created by the callbacks below wait for the next frame.
  const std::size_t tweenCount = tweens_.size();
  for (std::size_t i = 0; i < tweenCount; ++i) {
    Tween* tween = tweens_[i];
    // Tweens in a chain are advanced by TweenChain::Run; advancing them here too would move them
    // twice per frame.
    if (tween->Chain() == nullptr) tween->Advance(tween->UsesUnscaledTime() ? unscaled : scaled);
  }
  const std::size_t chainCount = chains_.size();
  for (std::size_t i = 0; i < chainCount; ++i) {
    TweenChain* chain = chains_[i];
    chain->Advance(chain->UsesUnscaledTime() ? unscaled : scaled);
  }
}

void TweenEngine::Kill(const void* target, bool complete) {
  BusyScope busy(*this);
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Tweens in chains are in this list too, so they match as well. Those already over may still
    // be listed; Kill returns at once for them.
    if (tweens_[i]->Target() == target) tweens_[i]->Kill(complete);
  }
}

void TweenEngine::KillById(int id, bool complete) {
  BusyScope busy(*this);
  const std::size_t chainCount = chains_.size();
  for (std::size_t i = 0; i < chainCount; ++i) {
    // Id is an empty optional until one is assigned, and that compares unequal to every int, so
    // playbacks without an id never match.
    if (chains_[i]->Id() == id) chains_[i]->Kill(complete);
  }
  const std::size_t tweenCount = tweens_.size();
  for (std::size_t i = 0; i < tweenCount; ++i) {
    if (tweens_[i]->Id() == id) tweens_[i]->Kill(complete);
  }
}

void TweenEngine::KillAll(bool complete) {
  BusyScope busy(*this);
  const std::size_t chainCount = chains_.size();
  for (std::size_t i = 0; i < chainCount; ++i) chains_[i]->Kill(complete);
  const std::size_t tweenCount = tweens_.size();
  for (std::size_t i = 0; i < tweenCount; ++i) tweens_[i]->Kill(complete);
}

bool TweenEngine::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const Tween* tween) {
    return tween->Target() == target && tween->IsLive() && tween->TargetAlive();
  });
}

int TweenEngine::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween* tween) {
    return tween->IsLive() && tween->TargetAlive();
  }));
}

int TweenEngine::ActiveChainCount() const {
  return static_cast<int>(
      std::count_if(chains_.begin(), chains_.end(), [](const TweenChain* chain) { return chain->IsLive(); }));
}

FrameDemand TweenEngine::NeedsFrame() const {
  const bool scaledTimeMoves = Time::TimeScale() > 0;
  const auto moves = [scaledTimeMoves](const TweenPlayback& playback) {
    return playback.IsLive() && !playback.IsPaused() && (scaledTimeMoves || playback.UsesUnscaledTime());
  };
  for (const Tween* tween : tweens_) {
    // A chained tween is left to its chain, which is asked below. A single tween whose target is
    // gone asks for no frame and is ended by whichever Advance comes next.
    if (tween->Chain() == nullptr && tween->TargetAlive() && moves(*tween)) return FrameDemand::Now();
  }
  for (const TweenChain* chain : chains_) {
    if (moves(*chain)) return FrameDemand::Now();
  }
  return FrameDemand::None();
}

TweenEngine::BusyScope::~BusyScope() {
  // A kill inside a callback of Advance takes busy_ from 1 to 2 and back to 1, so nothing is
  // recycled until Advance itself ends and brings it to 0.
  if (--engine_.busy_ == 0 && engine_.recyclingDue_) engine_.RecycleOver();
}

void TweenEngine::RecycleOver() {
  // Recycling releases callbacks, and what they held may call the engine again: those calls only mark
  // objects as over, and the loop takes them too.
  BusyScope busy(*this);
  // The scope above keeps busy_ over 0, so a kill made while recycling cannot enter RecycleOver
  // again and clear the lists in use. When that scope closes, the flag is already false.
  while (recyclingDue_) {
    // Cleared before the pass, so that an object ending during it sets the flag again and gets
    // another round.
    recyclingDue_ = false;
    RecycleOverOf(chains_, overChains_, chainPool_);
    RecycleOverOf(tweens_, overTweens_, tweenPool_);
  }
}

// Splits `live` in place, keeping its order: A, B, C with B over leaves A, C, and B goes to
// `over`. The split is finished before the first Recycle, because released callbacks may create
// tweens and so append to `live`.
template <class Item>
void TweenEngine::RecycleOverOf(std::vector<Item*>& live, std::vector<Item*>& over, TweenPool<Item>& pool) {
  over.clear();
  auto kept = live.begin();
  for (Item* item : live) {
    if (item->IsLive()) {
      *kept++ = item;
    } else {
      over.push_back(item);
    }
  }
  live.erase(kept, live.end());
  for (Item* item : over) {
    // Recycle must come first: destructors run by it may create a tween, and an item already
    // released could be handed out while still being reset.
    item->Recycle();
    pool.Release(*item);
  }
}

}  // namespace engine
