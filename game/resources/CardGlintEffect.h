#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A streak of light that sweeps once across a card, brightening and fading as it goes, and then takes
// its layer back to the pool: nobody else returns it, since it is lent without an expiry.
class CardGlintEffect : public engine::Component {
 public:
  static constexpr float SWEEP_SECONDS = 0.5f;

  // `streak` lies on a child of this object, so that the sweep moves it about wherever the borrower
  // places the layer. It travels from -sweepHalfWidth to +sweepHalfWidth along the card's x.
  CardGlintEffect(engine::SpriteRenderer& streak, float sweepHalfWidth);

  // 0 at the start of the sweep, 1 at its end.
  float Progress() const { return progress_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowProgress(float progress);

  engine::SpriteRenderer& streak_;
  float sweepHalfWidth_;
  float progress_ = 0;
};

}  // namespace game
