#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/TweenPlayback.h"

namespace engine {

class Tween;

// Tweens played on one timeline: each one appended starts when everything before it has ended, a joined
// one starts with the one placed before it, an inserted one at a given time. The places are fixed when the
// chain starts, from the tweens' own delays, durations and loops at that moment; each tween still reads its
// start value only when its turn comes, so a tween appended after a move starts where the move ended.
// Tweens in a chain run on the chain's clock (scaled or unscaled) and stay killable by target and id; one
// killed that way leaves a gap, and the rest play on.
class TweenChain final : public TweenPlayback {
 public:
  enum class Placement { APPEND, JOIN, INSERT };

  explicit TweenChain(TweenEngine& engine) : TweenPlayback(engine) {}

  // Both live. Only a tween that has not started and is in no other chain can join, and only before the
  // chain starts; anything else is refused with a warning.
  void Add(Placement placement, double at, Tween& tween);
  void Recycle() override;
  void Assign();

 protected:
  void OnBegin() override;
  void Run(double seconds) override;
  void JumpToEnd() override;
  void OnOver() override;

 private:
  struct Link {
    Placement placement;
    double at;
    Tween* tween;
    std::uint64_t generation;
    double start = 0;
  };

  // The linked tween while it is still live, else nullptr.
  static Tween* LiveTween(const Link& link);
  bool AnyTweenLive() const;

  std::vector<Link> links_;
  double elapsed_ = 0;
  double length_ = 0;
};

}  // namespace engine
