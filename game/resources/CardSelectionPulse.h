#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A glowing frame around a card that breathes slowly for as long as it is lent out.
class CardSelectionPulse : public engine::Component {
 public:
  static constexpr float LOW_ALPHA = 0.35f;
  static constexpr float HIGH_ALPHA = 0.9f;
  // From dim to bright; the way back takes as long.
  static constexpr float HALF_PERIOD_SECONDS = 0.6f;

  explicit CardSelectionPulse(engine::SpriteRenderer& frame) : frame_(frame) {}

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::SpriteRenderer& frame_;
};

}  // namespace game
