#pragma once

#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/TweenTrack.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class TweenChain;

// One value of one target animated from its value when the tween starts to an end value. The engine owns
// and recycles tweens; the game reaches them through a TweenHandle.
class Tween final : public TweenPlayback {
 public:
  explicit Tween(TweenEngine& engine) : TweenPlayback(engine) {}

  // Sets a pooled tween up afresh. An empty lifeToken means the target lives as long as the tween needs it.
  void Assign(const void* target, TweenTrack track, float duration, std::weak_ptr<const void> lifeToken);
  void Recycle() override;

  const void* Target() const { return target_; }
  bool TargetAlive() const override { return !hasLifeToken_ || !lifeToken_.expired(); }

  void SetEase(Ease ease) { ease_ = ease; }
  // A count of 0 plays once; a negative count loops without end.
  void SetLoops(int count, LoopType type);
  // False when the value is not of the kind this tween animates.
  bool TakeStart(const TweenStartValue& start);

  // From its creation to its end: the delay and every loop. Infinite for endless loops.
  double Span() const;
  TweenChain* Chain() const { return chain_; }
  void SetChain(TweenChain* chain) { chain_ = chain; }

 protected:
  void OnBegin() override;
  void Run(double seconds) override;
  void JumpToEnd() override;

 private:
  bool IsEndless() const { return loops_ < 0 && duration_ > 0; }
  // The progress through the loop running after `elapsed` seconds, mirrored on the way back of a yoyo.
  float ProgressAt(double elapsed) const;
  // The progress at which the last loop leaves the value.
  float FinalProgress() const;
  void ApplyProgress(float progress);

  const void* target_ = nullptr;
  std::weak_ptr<const void> lifeToken_;
  bool hasLifeToken_ = false;
  TweenTrack track_;
  float duration_ = 0;
  Ease ease_ = DEFAULT_EASE;
  int loops_ = 1;
  LoopType loopType_ = LoopType::RESTART;
  double elapsed_ = 0;
  TweenChain* chain_ = nullptr;
};

}  // namespace engine
