/*
 * Plays linked tweens on one timeline. Add only records them; OnBegin turns the placements into
 * start times once, and Run then passes each tween the part of a step that lies after its start.
 * Run, JumpToEnd and OnOver reach tweens through LiveTween, because the pool may reuse a finished
 * tween while its link is still here. A tween's callbacks can end the chain, so Run and JumpToEnd
 * check IsLive after each tween.
 */
#include "engine/tween/TweenChain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTime.h"

namespace engine {

void TweenChain::Assign() {
  Activate();
  elapsed_ = 0;
  length_ = 0;
}

void TweenChain::Recycle() {
  TweenPlayback::Recycle();
  links_.clear();
}

void TweenChain::Add(Placement placement, double at, Tween& tween) {
  if (HasStarted()) {
    Log::Warning("A tween cannot join a chain that has started; it plays on its own");
    return;
  }
  if (tween.HasStarted() || tween.Chain() != nullptr) {
    Log::Warning("Only a tween that has not started and is in no other chain can join a chain");
    return;
  }
  tween.SetChain(this);
  links_.push_back({placement, std::max(0.0, at), &tween, tween.Generation()});
}

Tween* TweenChain::LiveTween(const Link& link) {
  const bool same = link.tween->Generation() == link.generation && link.tween->IsLive();
  return same ? link.tween : nullptr;
}

bool TweenChain::AnyTweenLive() const {
  return std::any_of(links_.begin(), links_.end(),
                     [](const Link& link) { return LiveTween(link) != nullptr; });
}

void TweenChain::OnBegin() {
  double end = 0;
  double lastStart = 0;
  // Spans of 1, 2 and 0.5 placed as APPEND, APPEND and JOIN start at 0, 1 and 1 and give a length
  // of 3.
  for (Link& link : links_) {
    switch (link.placement) {
      case Placement::APPEND:
        link.start = end;
        break;
      case Placement::JOIN:
        link.start = lastStart;
        break;
      case Placement::INSERT:
        link.start = link.at;
        break;
    }
    lastStart = link.start;
    // A tween killed before the chain started takes no room.
    if (const Tween* tween = LiveTween(link)) end = std::max(end, link.start + tween->Span());
  }
  length_ = end;
  // Tweens run in the order they start, so that one placed earlier on the timeline reads its start value
  // and completes first.
  std::stable_sort(links_.begin(), links_.end(),
                   [](const Link& a, const Link& b) { return a.start < b.start; });
}

void TweenChain::Run(double seconds) {
  const double before = elapsed_;
  elapsed_ += seconds;
  for (const Link& link : links_) {
    Tween* tween = LiveTween(link);
    if (tween == nullptr || elapsed_ + TWEEN_TIME_EPSILON < link.start) continue;
    // A tween whose turn comes within the step gets only the rest of it: from 0.9 to 1.1 with a
    // start at 1.0, it advances by 0.1.
    tween->Advance(std::max(0.0, elapsed_ - std::max(before, link.start)));
    if (!IsLive()) return;
  }
  FireUpdate();
  // Reaching the length is not enough: a paused tween can still be live then and holds completion
  // back.
  if (IsLive() && elapsed_ >= length_ - TWEEN_TIME_EPSILON && !AnyTweenLive()) Complete();
}

void TweenChain::JumpToEnd() {
  for (const Link& link : links_) {
    if (Tween* tween = LiveTween(link)) tween->Kill(true);
    if (!IsLive()) return;
  }
}

void TweenChain::OnOver() {
  for (const Link& link : links_) {
    if (Tween* tween = LiveTween(link)) tween->Kill(false);
  }
}

}  // namespace engine
