#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/PlaybackHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class ChainHandle;

// The game's hold on one tween, for setting it up fluently and for pausing or killing it later:
//   Tweens().Move(transform, end, 0.2f).SetDelay(0.1f).OnComplete([this] { Land(); });
class TweenHandle : public PlaybackHandle<Tween, TweenHandle> {
 public:
  using PlaybackHandle::PlaybackHandle;

  TweenHandle& SetEasing(Ease ease);
  // `count` loops of the duration each (0 plays once, ENDLESS_LOOPS never stops); a YOYO loop runs back.
  TweenHandle& SetLooping(int count, LoopType type = LoopType::RESTART);
  // Starts from `start` instead of the value read when the tween starts. A value of another kind than the
  // tween animates is refused with a warning, and the tween reads its start as usual.
  TweenHandle& StartFrom(const TweenStartValue& start);

 private:
  friend class ChainHandle;
};

}  // namespace engine
