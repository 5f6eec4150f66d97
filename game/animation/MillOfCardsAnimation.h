#pragma once

#include "game/animation/FigureOfCardsAnimation.h"

namespace engine {
class Transform;
}

namespace game {

// A windmill of cards: once built, its propeller turns without end, carrying the cards on its markers,
// while a wind blows the cards that found no place down and away.
class MillOfCardsAnimation : public FigureOfCardsAnimation {
 public:
  static constexpr float PROPELLER_HALF_TURN_SECONDS = 0.3f;
  static constexpr float PROPELLER_END_ANGLE = 180.0f;
  static constexpr float MIN_SIDEWAYS_WIND = -1.0f;
  static constexpr float MAX_SIDEWAYS_WIND = 1.0f;
  static constexpr float MIN_DOWNWARD_WIND = -3.0f;
  static constexpr float MAX_DOWNWARD_WIND = -1.0f;

  // Set in the template.
  engine::Transform* animatedMillOfCardsPropeller = nullptr;
  float windForce = 100.0f;

 protected:
  void OnConstructionComplete(const std::vector<Card*>& cardsLeft) override;

 private:
  void TurnPropeller();
  void BlowAway(const std::vector<Card*>& cardsLeft) const;
};

}  // namespace game
