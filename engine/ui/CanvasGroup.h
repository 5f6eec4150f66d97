#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// Fades and gates a whole subtree at once: popups fade in by their group's alpha and stay untouchable
// until they are meant to be used. Groups nest: alphas multiply and either flag off below any group wins.
// A disabled group has no effect.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Controls below stop reacting, and show it, while this is off.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Visuals below stop catching touches while this is off; touches reach whatever lies beneath.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // Whether every enabled group on the object and above it lets its controls react.
  static bool AllowsInteraction(const SceneObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
