#pragma once

#include <functional>
#include <memory>

#include "game/animation/MagicWandAnimationParams.h"
#include "game/resources/CardShineLayer.h"

namespace game {

class Card;
class TableSpot;

// One use of the magic wand: the card rises out of its pile, turns face up in a shine and flies to the
// spot where it plays, as a move of the player's. It lives as long as its motions do: each motion's
// callback holds on to it.
class MagicWandAnimation : public std::enable_shared_from_this<MagicWandAnimation> {
 public:
  // The shine layer's animator hides the shine on it.
  static constexpr const char* TRIGGER_HIDE_CARD_SHINNING = CardShineLayer::TRIGGER_HIDE_CARD_SHINNING;

  // Must be owned by a shared_ptr. A request without a card or a destination moves nothing and only runs
  // the end action, so that whoever closed the input for it opens it again.
  void StartAnimation(MagicWandAnimationParams magicWandParams);

 private:
  void LiftCards() const;
  void RaiseCard();
  void RevealCard();
  void ShineCard();
  void SendCard();
  void OnCardArrived();

  Card* animatedCard = nullptr;
  TableSpot* oldTableSpot = nullptr;
  TableSpot* tableSpotDestination = nullptr;
  std::function<void()> animationEndAction;
  // Not a component, the animation has no waiting routines: it waits out the shine by tweening this.
  float shineProgress = 0.0f;
};

}  // namespace game
