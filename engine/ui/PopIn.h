#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup;

// Each time its object is shown, it grows from a little smaller to its full size while it fades in, so
// that a panel seems to come forward rather than blink on. It takes a canvas group on the object for the
// fade, adding one when there is none.
class PopIn : public Component {
 public:
  static constexpr float DEFAULT_START_SCALE = 0.92f;
  static constexpr float DEFAULT_DURATION = 0.18f;

  void SetStartScale(float scale) { startScale_ = scale; }
  void SetDuration(float seconds) { duration_ = seconds; }

 protected:
  void OnEnabled() override;

 private:
  CanvasGroup& Group();

  float startScale_ = DEFAULT_START_SCALE;
  float duration_ = DEFAULT_DURATION;
};

}  // namespace engine::ui
