#pragma once

#include "engine/tween/PlaybackHandle.h"
#include "engine/tween/TweenChain.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// The game's hold on a chain of tweens:
//   Tweens().Chain().Append(Tweens().ScaleLocal(t, big, 0.3f)).Join(Tweens().Move(t, up, 0.6f))
//       .Append(Tweens().ScaleLocal(t, small, 0.2f)).OnComplete(done);
// A tween given to a chain is played by the chain from then on; its handle still pauses and kills it.
class ChainHandle : public PlaybackHandle<TweenChain, ChainHandle> {
 public:
  using PlaybackHandle::PlaybackHandle;

  // Starts when everything placed before it has ended.
  ChainHandle& Append(const TweenHandle& tween);
  // Starts together with the tween placed just before it.
  ChainHandle& Join(const TweenHandle& tween);
  // Starts `seconds` after the chain's own start.
  ChainHandle& Insert(float seconds, const TweenHandle& tween);

 private:
  ChainHandle& Place(TweenChain::Placement placement, double at, const TweenHandle& tween);
};

}  // namespace engine
