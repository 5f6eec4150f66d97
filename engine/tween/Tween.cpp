#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/tween/TweenTime.h"

namespace engine {

namespace {
// An expired token and one that was never given both report expired(); only the never-given one has no
// owner, and it orders equal to an empty pointer both ways.
bool IsEmptyToken(const std::weak_ptr<const void>& token) {
  const std::weak_ptr<const void> empty;
  return !token.owner_before(empty) && !empty.owner_before(token);
}
}  // namespace

void Tween::Assign(const void* target, TweenTrack track, float duration,
                   std::weak_ptr<const void> lifeToken) {
  Activate();
  target_ = target;
  hasLifeToken_ = !IsEmptyToken(lifeToken);
  lifeToken_ = std::move(lifeToken);
  track_ = std::move(track);
  duration_ = std::max(0.0f, duration);
  ease_ = DEFAULT_EASE;
  loops_ = 1;
  loopType_ = LoopType::RESTART;
  elapsed_ = 0;
  chain_ = nullptr;
}

void Tween::Recycle() {
  TweenPlayback::Recycle();
  // The getter and setter may hold the last reference to something of the game's: let it go now.
  track_ = ValueTrack<float>();
  lifeToken_.reset();
  hasLifeToken_ = false;
  target_ = nullptr;
  chain_ = nullptr;
}

void Tween::SetLoops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
}

bool Tween::TakeStart(const TweenStartValue& start) {
  return std::visit([&start](auto& track) { return track.TakeStart(start); }, track_);
}

double Tween::Span() const {
  if (IsEndless()) return std::numeric_limits<double>::infinity();
  return Delay() + static_cast<double>(duration_) * std::max(1, loops_);
}

void Tween::OnBegin() {
  std::visit([](auto& track) { track.Capture(); }, track_);
}

void Tween::Run(double seconds) {
  elapsed_ += seconds;
  const bool ended =
      !IsEndless() && elapsed_ >= static_cast<double>(duration_) * std::max(1, loops_) - TWEEN_TIME_EPSILON;
  ApplyProgress(ended ? FinalProgress() : ProgressAt(elapsed_));
  FireUpdate();
  if (ended && IsLive()) Complete();
}

void Tween::JumpToEnd() { ApplyProgress(FinalProgress()); }

float Tween::ProgressAt(double elapsed) const {
  if (duration_ <= 0) return 1.0f;
  double loop = std::floor((elapsed + TWEEN_TIME_EPSILON) / duration_);
  double within = elapsed - loop * duration_;
  // Exactly on a loop's end the value shows that end, not the next loop's start.
  if (loop > 0 && within < TWEEN_TIME_EPSILON) {
    loop -= 1;
    within = duration_;
  }
  const auto progress = static_cast<float>(std::clamp(within / duration_, 0.0, 1.0));
  const bool goingBack = loopType_ == LoopType::YOYO && std::fmod(loop, 2.0) == 1.0;
  return goingBack ? 1.0f - progress : progress;
}

float Tween::FinalProgress() const {
  const bool endsGoingBack = loopType_ == LoopType::YOYO && loops_ > 0 && loops_ % 2 == 0;
  return endsGoingBack ? 0.0f : 1.0f;
}

void Tween::ApplyProgress(float progress) {
  const float eased = EaseValue(ease_, progress);
  std::visit([eased](auto& track) { track.Apply(eased); }, track_);
}

}  // namespace engine
