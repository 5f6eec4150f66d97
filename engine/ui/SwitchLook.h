#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

// Shows a toggle as a sliding switch: the knob slides to its on or off place and the track takes the
// state's colour. It follows the toggle's value however it changed, clicked or restored, and starts
// already in place when shown, so a stored value never plays a slide.
class SwitchLook : public Component {
 public:
  static constexpr float SLIDE_SECONDS = 0.12f;

  struct Parts {
    Toggle* toggle = nullptr;
    RectTransform* knob = nullptr;
    Visual* track = nullptr;
    // The knob's anchored x off and on.
    float knobOffX = 0.0f;
    float knobOnX = 0.0f;
    Color trackOff;
    Color trackOn;
  };

  void SetParts(const Parts& parts);

 protected:
  void OnEnabled() override { Show(false); }
  void OnFrame() override;

 private:
  void Show(bool animated);

  Parts parts_;
  ComponentRef<Toggle> toggle_;
  ComponentRef<RectTransform> knob_;
  ComponentRef<Visual> track_;
  std::optional<bool> shown_;
};

}  // namespace engine::ui
