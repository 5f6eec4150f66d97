#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/animation/AnimationTweenIds.h"

namespace game {

class Card;
class WorldPoint;

// A figure that the cards fly together into, highest values first, one after another: each card to its
// marker, taking the marker's place and attitude. Put it on the figure's root after its markers, which it
// collects at creation; at creation it also moves itself to stand where the main camera looks along x.
class FigureOfCardsAnimation : public engine::Component {
 public:
  static constexpr int MAX_MARKERS = 52;

  float cardMovementDuration = 0.3f;
  float cardMovementDelay = 0.1f;
  // Taken at creation, in hierarchy order.
  std::vector<WorldPoint*> baseWorldPoints;

  void StartConstructionAnimation(const std::vector<Card*>& cards);
  std::vector<int> AnimationsID() const { return tweenIds.AnimationsID(); }

 protected:
  void OnCreated() override;
  // Once the last card has arrived, with the cards that found no marker, where they were.
  virtual void OnConstructionComplete(const std::vector<Card*>& cardsLeft);

 private:
  AnimationTweenIds tweenIds;
};

}  // namespace game
