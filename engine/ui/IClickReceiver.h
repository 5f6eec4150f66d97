#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// Told of a click: a press and a release on it without the finger leaving it or starting a drag. A
// component with this interface receives the clicks of the visuals on its object and below it.
class IClickReceiver {
 public:
  virtual void OnClicked(const PointerEvent& event) = 0;

 protected:
  ~IClickReceiver() = default;
};

}  // namespace engine::ui
