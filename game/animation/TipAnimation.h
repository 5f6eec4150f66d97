#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/animation/CardHighlightAnimation.h"

namespace game {

class Card;
class TableSpot;

// Shows a move without making it: highlighted copies of the cards appear over them, slide to the spot
// the move would take them to, and vanish. The table's own cards never move. It lives as long as its
// motions do: each motion's callback holds on to it.
class TipAnimation : public std::enable_shared_from_this<TipAnimation> {
 public:
  // Must be owned by a shared_ptr. possibleCardsToMove lists the group top card first, so its last card is
  // the one that would lie on newTableSpot. An empty group shows nothing and only runs the end action, so
  // that whoever closed the input for the tip opens it again.
  void StartAnimation(const std::vector<Card*>& possibleCardsToMove, TableSpot& newTableSpot,
                      std::function<void()> animationStartAction, std::function<void()> animationEndAction);

 private:
  void MakeFakeCards();
  void SlideFakeCards(TableSpot& newTableSpot, std::function<void()> animationEndAction);
  void WaitBeforeEnd(std::function<void()> animationEndAction);
  void EndAnimation(const std::function<void()>& animationEndAction);

  std::vector<Card*> tableCards;
  std::vector<Card*> fakeCards;
  int totalPossibleCardsToMove = 0;
  CardHighlightAnimation cardHighlightAnimation;
  // Not a component, the animation has no waiting routines: it waits at the destination by tweening this.
  float waitProgress = 0.0f;
};

}  // namespace game
