#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/FrameDemand.h"
#include "engine/tween/ChainHandle.h"
#include "engine/tween/RotationMode.h"
#include "engine/tween/RotationTrack.h"
#include "engine/tween/ShakeSettings.h"
#include "engine/tween/ShakeTrack.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenChain.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTrack.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueTrack.h"

namespace engine {

class Transform;

// Every running tween of the program, advanced once per frame by the runtime.
//
// Timing. A tween reads its start value when it starts, which is when its delay has passed: for a delay of
// 0 that is its first Advance, not its creation, so whatever moves the target between the creation and the
// first frame is where the tween starts from. The step that ends the delay already counts towards the run,
// and a tween ends on the first Advance at which its delay and loops have fully elapsed: a 0.2 s tween with
// no delay, advanced in steps of 1/60 s, completes on the 12th step. Tweens run on the scaled frame time
// (a time scale of 0 holds them) unless set to use the unscaled one.
//
// Targets. A tween is addressed by its target, an opaque address that is only compared, never followed.
// Given a lifetime token, a tween never calls its getter or setter once the token has expired: from that
// moment it no longer counts for IsTweening, a kill cannot complete it, and the next Advance kills it
// without completing. The transform helpers address a tween by the transform (`&transform`) and take the
// object's token; a module adding tweens of its own properties builds them on To with its own object's
// token, for instance the alpha of a sprite renderer:
//   Tweens().To<float>(&renderer, [&renderer] { return renderer.Color().a; },
//                      [&renderer](float alpha) { renderer.SetAlpha(alpha); }, 0.7f, 0.4f,
//                      renderer.Object().LifeToken());
//
// Handles stay safe to use after their tween is over (see PlaybackHandle), but not after the engine is gone.
//
// Callbacks run inside Advance and inside the kills with completion, and may create tweens, kill any tween,
// their own included, or kill all. A tween created inside a callback first advances on the next Advance.
// Kills by target, id or all take the tweens that exist when the kill starts.
class TweenEngine {
 public:
  TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;
  ~TweenEngine();

  // The runtime installs its engine; tests install their own. Current throws while none is installed.
  static TweenEngine& Current();
  static bool HasCurrent();
  static void SetCurrent(TweenEngine* engine);

  // Sizes the pools for this many single tweens and chains at once; more still work, with a warning.
  void SetCapacity(int singleTweens, int groupedTweens);

  // A value read by `getter` when the tween starts and written by `setter` at every step.
  template <TweenValue T>
  TweenHandle To(const void* target, std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration,
                 std::weak_ptr<const void> lifeToken = {}) {
    return Create(target,
                  TweenTrack(std::in_place_type<ValueTrack<T>>, std::move(getter), std::move(setter), end),
                  duration, std::move(lifeToken));
  }
  // An orientation, turned towards Euler angles in degrees.
  TweenHandle ToRotation(const void* target, RotationTrack::Getter getter, RotationTrack::Setter setter,
                         const glm::vec3& endDegrees, float duration, RotationMode mode,
                         std::weak_ptr<const void> lifeToken = {});
  // A position shaken about its value when the shake starts; the ease is LINEAR unless set otherwise.
  TweenHandle ToShake(const void* target, ShakeTrack::Getter getter, ShakeTrack::Setter setter,
                      const ShakeSettings& settings, std::weak_ptr<const void> lifeToken = {});

  TweenHandle Move(Transform& transform, const glm::vec3& end, float duration);
  TweenHandle MoveLocal(Transform& transform, const glm::vec3& end, float duration);
  TweenHandle Rotate(Transform& transform, const glm::vec3& endDegrees, float duration, RotationMode mode);
  TweenHandle RotateLocal(Transform& transform, const glm::vec3& endDegrees, float duration,
                          RotationMode mode);
  TweenHandle ScaleLocal(Transform& transform, const glm::vec3& end, float duration);
  // Shakes the world position.
  TweenHandle Shake(Transform& transform, const ShakeSettings& settings);

  // An empty chain; fill it before it starts.
  ChainHandle Chain();

  // One frame. Negative times count as 0.
  void Advance(float scaledDelta, float unscaledDelta);

  // With `complete` each tween jumps to its end and runs its completion callback; without, each stays where
  // it is and runs nothing.
  void Kill(const void* target, bool complete = false);
  void KillById(int id, bool complete = false);
  // Chains first, so that a chain completes its tweens in its own order.
  void KillAll(bool complete = false);
  // Whether a tween of the target is waiting out its delay, running or paused.
  bool IsTweening(const void* target) const;
  // Single tweens not over yet, those in chains included.
  int ActiveCount() const;
  int ActiveChainCount() const;
  // Now while a tween or chain moves on: one that is live, not paused, and not held by a time scale of 0.
  // A tween waiting out its delay counts as moving, so that its start is not late.
  FrameDemand NeedsFrame() const;

 private:
  friend class TweenPlayback;

  // Held while callbacks may run. Objects that end meanwhile are recycled only when the last scope closes,
  // so nothing a running callback may still reach is reset under it.
  class BusyScope {
   public:
    explicit BusyScope(TweenEngine& engine) : engine_(engine) { ++engine_.busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope();

   private:
    TweenEngine& engine_;
  };

  TweenHandle Create(const void* target, TweenTrack track, float duration,
                     std::weak_ptr<const void> lifeToken);
  void NoteOver() { recyclingDue_ = true; }
  void RecycleOver();
  template <class Item>
  void RecycleOverOf(std::vector<Item*>& live, std::vector<Item*>& over, TweenPool<Item>& pool);

  TweenPool<Tween> tweenPool_;
  TweenPool<TweenChain> chainPool_;
  // In creation order: the order tweens advance and kills visit them.
  std::vector<Tween*> tweens_;
  std::vector<TweenChain*> chains_;
  // Room for the objects being recycled, kept to spare an allocation per frame.
  std::vector<Tween*> overTweens_;
  std::vector<TweenChain*> overChains_;
  int busy_ = 0;
  bool recyclingDue_ = false;
};

// The installed engine.
inline TweenEngine& Tweens() { return TweenEngine::Current(); }

}  // namespace engine
