/*
 * Keeps the list of touches for the current frame and a queue of reports that have to wait for a
 * later one. Each report goes through Post, which either applies it at once or queues it.
 * BeginFrame must run once per frame, before the new reports, because it retires finished touches
 * and replays the queue.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

namespace {
bool IsActive(TouchPhase phase) { return phase != TouchPhase::ENDED && phase != TouchPhase::CANCELED; }
}  // namespace

void TouchTracker::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return !IsActive(touch.phase); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::STATIONARY;
    touch.deltaPosition = glm::vec2(0.0f);
  }
  std::vector<Report> replay;
  // The queue is emptied before the replay because Post may queue a report again. Press and
  // release in one frame show BEGAN now and ENDED next frame; a second press queued behind them
  // waits one frame more.
  replay.swap(waiting_);
  for (const Report& report : replay) Post(report);
}

void TouchTracker::Press(int fingerId, glm::vec2 position) {
  // A finger that goes down again without having come up lost its release somewhere: the game must see the
  // old touch end before the new one begins.
  if (const Touch* touch = Find(fingerId); touch != nullptr && IsActive(touch->phase)) Cancel(fingerId);
  Post({Action::PRESS, fingerId, position});
}

void TouchTracker::Move(int fingerId, glm::vec2 position) { Post({Action::MOVE, fingerId, position}); }

void TouchTracker::Release(int fingerId, glm::vec2 position) { Post({Action::RELEASE, fingerId, position}); }

void TouchTracker::Cancel(int fingerId) { Post({Action::CANCEL, fingerId, glm::vec2(0.0f)}); }

void TouchTracker::CancelAll() {
  // The ids are copied first because Cancel can grow waiting_, which would break a loop over it. A
  // finger can be in both lists, so duplicates are removed to cancel it once.
  std::vector<int> ids;
  for (const Touch& touch : touches_) ids.push_back(touch.fingerId);
  for (const Report& report : waiting_) ids.push_back(report.fingerId);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  for (int id : ids) Cancel(id);
}

bool TouchTracker::IsInUse(int fingerId) const {
  if (Find(fingerId) != nullptr) return true;
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [fingerId](const Report& report) { return report.fingerId == fingerId; });
}

void TouchTracker::Post(const Report& report) {
  if (MustWait(report)) {
    waiting_.push_back(report);
  } else {
    Apply(report);
  }
}

bool TouchTracker::MustWait(const Report& report) const {
  // Reports for one finger must stay in order, so once one waits, the later ones for that finger
  // wait behind it. Other fingers are not held up.
  const bool earlierWaiting = std::any_of(waiting_.begin(), waiting_.end(), [&report](const Report& waiting) {
    return waiting.fingerId == report.fingerId;
  });
  if (earlierWaiting) return true;
  const Touch* touch = Find(report.fingerId);
  if (touch == nullptr) return false;
  // A new press needs the slot of a finger that ended this frame, which only frees up next frame.
  if (report.action == Action::PRESS) return true;
  return touch->phase == TouchPhase::BEGAN;
}

void TouchTracker::Apply(const Report& report) {
  if (report.action == Action::PRESS) {
    // The dropped press leaves no touch behind, so the finger's later moves and its release find
    // nothing below and are dropped too.
    if (!multiTouchEnabled_ && AnyActiveTouch()) return;
    touches_.push_back(Touch{report.fingerId, report.position, glm::vec2(0.0f), TouchPhase::BEGAN});
    return;
  }
  Touch* touch = Find(report.fingerId);
  if (touch == nullptr || !IsActive(touch->phase)) return;
  switch (report.action) {
    case Action::MOVE:
      if (report.position == touch->position) return;
      // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give a delta of 10.
      // BeginFrame sets it back to zero.
      touch->deltaPosition += report.position - touch->position;
      touch->position = report.position;
      touch->phase = TouchPhase::MOVED;
      break;
    case Action::RELEASE:
      touch->deltaPosition += report.position - touch->position;
      touch->position = report.position;
      touch->phase = TouchPhase::ENDED;
      break;
    case Action::CANCEL:
      touch->phase = TouchPhase::CANCELED;
      break;
    case Action::PRESS:
      break;
  }
}

Touch* TouchTracker::Find(int fingerId) {
  auto found = std::find_if(touches_.begin(), touches_.end(),
                            [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
  return found == touches_.end() ? nullptr : &*found;
}

const Touch* TouchTracker::Find(int fingerId) const {
  return const_cast<TouchTracker*>(this)->Find(fingerId);
}

bool TouchTracker::AnyActiveTouch() const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Touch& touch) { return IsActive(touch.phase); });
}

}  // namespace engine
