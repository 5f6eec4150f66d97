#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Moves a part of a control (its label) by an offset while a finger holds the control, so that a button
// seems to go down under the finger, and back when it lets go.
class PressOffset : public Component {
 public:
  // The target's present place is its resting place.
  void SetTarget(Control* control, RectTransform* target, glm::vec2 offset);

 protected:
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Place(bool held);

  ComponentRef<Control> control_;
  ComponentRef<RectTransform> target_;
  glm::vec2 rest_{0.0f};
  glm::vec2 offset_{0.0f};
  bool shownHeld_ = false;
};

}  // namespace engine::ui
