#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

class TweenEngine;

// The life that single tweens and chains share. A new one waits out its delay; then it starts (the start
// value is read and the start callback runs) and runs (the update callback after every advance) until it
// is over: completed (the completion callback) or killed (no callback). An object that is over stays with
// the engine until the engine is no longer advancing or killing; only then is it recycled, so a callback
// never outlives the object it runs on. Each recycling moves the generation on, which tells a handle from
// before that its object is gone.
class TweenPlayback {
 public:
  explicit TweenPlayback(TweenEngine& engine) : engine_(engine) {}
  TweenPlayback(const TweenPlayback&) = delete;
  TweenPlayback& operator=(const TweenPlayback&) = delete;
  virtual ~TweenPlayback() = default;

  std::uint64_t Generation() const { return generation_; }
  // Waiting, running or paused: not over yet.
  bool IsLive() const { return phase_ == Phase::WAITING || phase_ == Phase::RUNNING; }
  bool HasStarted() const { return phase_ == Phase::RUNNING; }
  bool IsPaused() const { return paused_; }
  bool UsesUnscaledTime() const { return unscaledTime_; }
  const std::optional<int>& Id() const { return id_; }
  float Delay() const { return delay_; }
  // False once whatever it animates has been destroyed.
  virtual bool TargetAlive() const { return true; }

  void SetDelay(float seconds);
  void AssignId(int id) { id_ = id; }
  void UseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  void SetOnStart(std::function<void()> call) { onStart_ = std::move(call); }
  void SetOnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
  void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  // Moves on by `seconds` of its own clock. A dead target ends it at once, without completing, paused or
  // not; otherwise nothing happens while paused.
  void Advance(double seconds);
  // Ends it now. With `complete` it first starts, if it has not, then jumps to its end value and runs the
  // completion callback; without, it stays where it is and runs no callback. A dead target is never
  // completed: nothing may touch it any more.
  void Kill(bool complete);

  // The engine takes an object from its pool with Activate and returns it with Recycle.
  void Activate();
  virtual void Recycle();

 protected:
  // Reads the start values.
  virtual void OnBegin() = 0;
  // Runs on from the start by `seconds`; calls Complete when the end is reached.
  virtual void Run(double seconds) = 0;
  // Puts everything at its end for a kill with completion.
  virtual void JumpToEnd() = 0;
  // Called once, when it is over for any reason.
  virtual void OnOver() {}

  void Complete();
  void FireUpdate();
  TweenEngine& Engine() const { return engine_; }

 private:
  enum class Phase { FREE, WAITING, RUNNING, OVER };

  // Starts it; false when a start callback ended it or destroyed its target.
  bool Begin();
  void MarkOver();
  // A slot is emptied before its call, so a callback may replace itself or end its own object.
  static void FireOnce(std::function<void()>& slot);

  TweenEngine& engine_;
  std::uint64_t generation_ = 0;
  Phase phase_ = Phase::FREE;
  float delay_ = 0;
  double delayElapsed_ = 0;
  bool paused_ = false;
  bool unscaledTime_ = false;
  std::optional<int> id_;
  std::function<void()> onStart_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
};

}  // namespace engine
