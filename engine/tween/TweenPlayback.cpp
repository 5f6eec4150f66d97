/*
 * Moves a tween or chain through its phases by way of hooks the subclass fills in. Advance waits
 * out the delay, calls Begin and then Run; a completing Kill goes through Begin, if still waiting,
 * and JumpToEnd. Callbacks can end the object midway, so liveness is checked again before going
 * on.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>

#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenTime.h"

namespace engine {

void TweenPlayback::SetDelay(float seconds) { delay_ = std::max(0.0f, seconds); }

void TweenPlayback::Activate() {
  phase_ = Phase::WAITING;
  delay_ = 0;
  delayElapsed_ = 0;
  paused_ = false;
  unscaledTime_ = false;
  id_.reset();
}

void TweenPlayback::Recycle() {
  phase_ = Phase::FREE;
  ++generation_;
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
}

void TweenPlayback::Advance(double seconds) {
  if (!IsLive()) return;
  if (!TargetAlive()) {
    MarkOver();
    return;
  }
  if (paused_) return;
  if (phase_ == Phase::WAITING) {
    delayElapsed_ += seconds;
    // With a delay of 0.1, 0.09 elapsed and a step of 0.03, the wait ends and Run gets 0.02.
    if (delayElapsed_ < delay_ - TWEEN_TIME_EPSILON) return;
    // The part of this step that lies past the delay already counts towards the run.
    seconds = std::max(0.0, delayElapsed_ - delay_);
    if (!Begin()) return;
  }
  Run(seconds);
}

void TweenPlayback::Kill(bool complete) {
  // A kill can come from outside the engine's own loops; the scope then keeps the object from
  // being recycled until this call is done.
  TweenEngine::BusyScope busy(engine_);
  if (!IsLive()) return;
  if (!complete || !TargetAlive()) {
    MarkOver();
    return;
  }
  if (phase_ == Phase::WAITING && !Begin()) return;
  JumpToEnd();
  if (IsLive()) Complete();
}

bool TweenPlayback::Begin() {
  phase_ = Phase::RUNNING;
  OnBegin();
  FireOnce(onStart_);
  if (!IsLive()) return false;
  if (!TargetAlive()) {
    MarkOver();
    return false;
  }
  return true;
}

void TweenPlayback::Complete() {
  // Over before the callback runs, so a kill from inside it does nothing.
  MarkOver();
  FireOnce(onComplete_);
}

void TweenPlayback::MarkOver() {
  phase_ = Phase::OVER;
  engine_.NoteOver();
  OnOver();
}

void TweenPlayback::FireUpdate() {
  if (!onUpdate_) return;
  std::function<void()> call = std::move(onUpdate_);
  onUpdate_ = nullptr;
  call();
  // Kept for the next advance unless the callback set another one.
  if (!onUpdate_) onUpdate_ = std::move(call);
}

void TweenPlayback::FireOnce(std::function<void()>& slot) {
  if (!slot) return;
  std::function<void()> call = std::move(slot);
  slot = nullptr;
  call();
}

}  // namespace engine
