/*
 * Polls a toggle each frame and moves the knob and recolours the track when its value differs from
 * the one last shown. Show does both jobs, either by tween or at once.
 */
#include "engine/ui/SwitchLook.h"

#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {

void SwitchLook::SetParts(const Parts& parts) {
  parts_ = parts;
  toggle_ = ComponentRef<Toggle>(parts.toggle);
  knob_ = ComponentRef<RectTransform>(parts.knob);
  track_ = ComponentRef<Visual>(parts.track);
  // An empty value compares unequal to both on and off, so a toggle not yet shown counts as
  // changed.
  shown_.reset();
  Show(false);
}

void SwitchLook::OnFrame() {
  const Toggle* toggle = toggle_.Get();
  if (toggle != nullptr && shown_ != toggle->IsOn()) Show(true);
}

void SwitchLook::Show(bool animated) {
  const Toggle* toggle = toggle_.Get();
  if (toggle == nullptr) return;
  const bool on = toggle->IsOn();
  shown_ = on;
  RectTransform* knob = knob_.Get();
  Visual* track = track_.Get();
  // Only x depends on the state; the knob keeps its present y.
  const glm::vec2 knobEnd = knob != nullptr
                                ? glm::vec2(on ? parts_.knobOnX : parts_.knobOffX, knob->AnchoredPosition().y)
                                : glm::vec2(0.0f);
  const Color trackEnd = on ? parts_.trackOn : parts_.trackOff;
  // Without a running tween engine the parts jump to their end state.
  const bool tweening = animated && TweenEngine::HasCurrent();
  if (knob != nullptr) {
    if (tweening) {
      // Ends a slide still under way, so that two tweens do not pull the knob to different places.
      TweenEngine::Current().Kill(knob);
      UiTweens::AnchoredPosition(TweenEngine::Current(), *knob, knobEnd, SLIDE_SECONDS);
    } else {
      knob->SetAnchoredPosition(knobEnd);
    }
  }
  if (track != nullptr) {
    if (tweening) {
      TweenEngine::Current().Kill(track);
      UiTweens::Color(TweenEngine::Current(), *track, trackEnd, SLIDE_SECONDS);
    } else {
      track->SetColor(trackEnd);
    }
  }
}

}  // namespace engine::ui
