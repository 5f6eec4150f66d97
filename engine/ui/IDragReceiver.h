#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// Told of a drag that began on it (or on a visual below it): once when the finger has moved far enough
// from where it came down, then at every move, then once when the finger lifts or the touch is cancelled.
// A drag ends any click and pressed look of the same finger.
class IDragReceiver {
 public:
  virtual void OnDragBegan(const PointerEvent& event) = 0;
  virtual void OnDragMoved(const PointerEvent& event) = 0;
  virtual void OnDragEnded(const PointerEvent& event) = 0;

 protected:
  ~IDragReceiver() = default;
};

}  // namespace engine::ui
