#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace engine {

// Turns press, move, release and cancel reports into per-frame touch phases. Several reports for one
// finger can arrive within a single frame (a quick tap, a press right after a release); a report that
// would overwrite a phase the game has not seen yet waits for the next frame, so no phase is ever lost.
class TouchTracker {
 public:
  void BeginFrame();

  void Press(int fingerId, glm::vec2 position);
  void Move(int fingerId, glm::vec2 position);
  void Release(int fingerId, glm::vec2 position);
  void Cancel(int fingerId);
  void CancelAll();

  // With multi-touch off, a press while another finger is down is ignored, with everything that follows it.
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
  bool MultiTouchEnabled() const { return multiTouchEnabled_; }

  // Whether the id is on screen this frame or has reports waiting for a later one.
  bool IsInUse(int fingerId) const;

  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  enum class Action { PRESS, MOVE, RELEASE, CANCEL };
  struct Report {
    Action action;
    int fingerId;
    glm::vec2 position;
  };

  void Post(const Report& report);
  bool MustWait(const Report& report) const;
  void Apply(const Report& report);
  Touch* Find(int fingerId);
  const Touch* Find(int fingerId) const;
  bool AnyActiveTouch() const;

  std::vector<Touch> touches_;  // in the order they began, so the first is the oldest finger
  std::vector<Report> waiting_;
  bool multiTouchEnabled_ = true;
};

}  // namespace engine
