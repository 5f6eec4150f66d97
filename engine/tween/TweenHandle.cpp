/*
 * Passes settings on to the tween through With, whose result is returned so that calls can be
 * strung together.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"

namespace engine {

TweenHandle& TweenHandle::SetEasing(Ease ease) {
  return With([ease](Tween& tween) { tween.SetEase(ease); });
}

TweenHandle& TweenHandle::SetLooping(int count, LoopType type) {
  return With([count, type](Tween& tween) { tween.SetLoops(count, type); });
}

TweenHandle& TweenHandle::StartFrom(const TweenStartValue& start) {
  return With([&start](Tween& tween) {
    // A ValueTrack converts nothing: a float track refuses an int.
    if (!tween.TakeStart(start)) {
      Log::Warning(
          "A tween was given a start value of another kind than it animates; it reads its own start");
    }
  });
}

}  // namespace engine
