#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/IPressReceiver.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

// The part every control shares: whether it reacts, and showing that on its picture, darker while a
// finger holds it and greyed out while it does not react. The look is a tint over the picture's own
// colour, so the game's colours and fades are never overwritten.
class Control : public Component, public IPressReceiver {
 public:
  static constexpr Color NORMAL_TINT{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color PRESSED_TINT{0.75f, 0.75f, 0.75f, 1.0f};
  static constexpr Color DISABLED_TINT{0.6f, 0.6f, 0.6f, 0.6f};

  // The control's own flag.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool IsHeld() const { return held_; }

  // The picture that shows the state: the visual on the control's own object unless set.
  Visual* StateVisual() const;
  void SetStateVisual(Visual* visual);
  void SetPressedTint(const Color& tint) { pressedTint_ = tint; }
  void SetDisabledTint(const Color& tint) { disabledTint_ = tint; }

  void OnPressChanged(bool held) override;

 protected:
  void OnEnabled() override { RefreshTint(); }
  void OnDisabled() override;
  // A canvas group may change under the control at any time: the look follows it every frame.
  void OnFrame() override { RefreshTint(); }
  void RefreshTint();

 private:
  bool interactable_ = true;
  bool held_ = false;
  bool hasStateVisual_ = false;
  ComponentRef<Visual> stateVisual_;
  Color pressedTint_ = PRESSED_TINT;
  Color disabledTint_ = DISABLED_TINT;
};

}  // namespace engine::ui
