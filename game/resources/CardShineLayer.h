#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// The glow behind the card the magic wand turns over. Its animator pulses the glow until the wand sets
// TRIGGER_HIDE_CARD_SHINNING; the hide animation then shrinks it away and its closing event takes the
// layer back to the pool. Needs an Animator on the same object, added before it.
class CardShineLayer : public engine::Component {
 public:
  static constexpr const char* SHINE_STATE = "Shine";
  static constexpr const char* HIDE_STATE = "Hide";
  static constexpr const char* TRIGGER_HIDE_CARD_SHINNING = "TRIGGER_HIDE_CARD_SHINNING";
  // The event at the end of the hide animation.
  static constexpr const char* HIDDEN_EVENT = "OnCardShineHidden";

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  engine::Animator* animator_ = nullptr;
};

}  // namespace game
