#include "game/screens/controls/CustomToggle.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

CustomToggle::CustomToggle(engine::ui::RectTransform& toggle) : toggle(toggle) {}

void CustomToggle::OnCreated() {
  background = Get<engine::ui::Image>();
  if (background == nullptr) {
    throw std::logic_error("The switch \"" + Object().Name() + "\" has no image for its track");
  }
  const float anchorY = toggle.AnchorMin().y;
  const float anchoredY = toggle.AnchoredPosition().y;
  const float width = toggle.Size().x;
  disabledAnchorMinMax = {0.0f, anchorY};
  disabledAnchoredPosition = {width * 0.5f, anchoredY, 0.0f};
  enabledAnchorMinMax = {1.0f, anchorY};
  enabledAnchoredPosition = {width * -0.5f, anchoredY, 0.0f};
  // A state set while the switch's object was still inactive shows now that its places are known.
  Show(currentState, false);
}

void CustomToggle::OnClicked(const engine::ui::PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  currentState = !currentState;
  Show(currentState, true);
  OnToggleUpdate();
}

void CustomToggle::UpdateToggle(bool enabled) {
  currentState = enabled;
  Show(enabled, false);
  OnToggleUpdate();
}

void CustomToggle::OnToggleUpdate() {
  if (updateListener) updateListener(currentState);
}

void CustomToggle::Show(bool enabled, bool sliding) {
  // Not made yet (its object is inactive): it shows the state when it is.
  if (background == nullptr) return;
  const glm::vec2 anchor = enabled ? enabledAnchorMinMax : disabledAnchorMinMax;
  const glm::vec2 offset(enabled ? enabledAnchoredPosition : disabledAnchoredPosition);
  engine::Transform& knob = toggle.GetTransform();
  const glm::vec3 knobWasAt = knob.LocalPosition();
  const bool tweening = engine::TweenEngine::HasCurrent();
  if (tweening) engine::Tweens().Kill(&toggle);
  toggle.SetAnchors(anchor, anchor);
  if (sliding && tweening && IsActiveAndEnabled()) {
    // From the new anchor's point of view the knob has not moved yet; it slides from there.
    knob.SetLocalPosition(knobWasAt);
    engine::ui::UiTweens::AnchoredPosition(engine::Tweens(), toggle, offset, SLIDE_SECONDS);
  } else {
    toggle.SetAnchoredPosition(offset);
  }
  background->SetSprite(enabled ? backgroundStateEnabled : backgroundStateDisabled);
  background->SetColor(enabled ? backgroundColorEnabled : backgroundColorDisabled);
}

}  // namespace game
