/*
 * Places tweens in a chain through one shared path, which resolves both handles to live objects
 * before the chain is touched.
 */
#include "engine/tween/ChainHandle.h"

#include "engine/core/Log.h"

namespace engine {

ChainHandle& ChainHandle::Append(const TweenHandle& tween) {
  // The 0 is a filler: only Insert has a time to pass.
  return Place(TweenChain::Placement::APPEND, 0, tween);
}

ChainHandle& ChainHandle::Join(const TweenHandle& tween) {
  return Place(TweenChain::Placement::JOIN, 0, tween);
}

ChainHandle& ChainHandle::Insert(float seconds, const TweenHandle& tween) {
  return Place(TweenChain::Placement::INSERT, seconds, tween);
}

ChainHandle& ChainHandle::Place(TweenChain::Placement placement, double at, const TweenHandle& tween) {
  TweenChain* chain = Live();
  Tween* live = tween.Live();
  if (chain == nullptr || live == nullptr) {
    Log::Warning("A tween joins a chain only while both are live; it plays on its own if it still can");
    // Returning the handle lets the rest of a chained expression run on without this tween.
    return *this;
  }
  chain->Add(placement, at, *live);
  return *this;
}

}  // namespace engine
