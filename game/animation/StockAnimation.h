#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/animation/AnimationOrientation.h"
#include "game/settings/DrawMode.h"

namespace game {

class Card;
class Stock;
class TableSpot;
class Waste;

// Moves cards between the stock and the waste, turning each one over on the way. It keeps nothing between
// calls: every motion carries what it needs in its own callbacks.
class StockAnimation {
 public:
  // The drawn cards, topmost stock card first and not yet on the waste, turn face up and fly into the free
  // slots of the fan. A draw turns over no more cards than drawRule allows. onStart runs as each card
  // starts to turn, animationEndAction once the last one lies face up in its place.
  void RevealCards(const std::vector<Card*>& cards, Waste& waste, DrawMode drawRule,
                   const std::function<void()>& onStart, std::function<void()> animationEndAction) const;
  // `cards` in their order on `from`, bottom first. The top card leaves first and ends at the bottom of
  // `to`, so the group arrives turned over as a whole: face up and fanned on the waste, face down and
  // stacked on the stock. Each card joins `to` as its turn ends. Nothing happens, and no callback runs, for
  // an empty group.
  void MoveCardsToOtherSpot(const std::vector<Card*>& cards, TableSpot& from, TableSpot& to,
                            bool isDestinationWaste, std::function<void()> animationStartAction,
                            std::function<void()> animationEndAction) const;
  void SendCardsBackToStock(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                            std::function<void()> animationStartAction,
                            std::function<void()> animationEndAction) const;
  void SendCardsBackToWaste(const std::vector<Card*>& cards, Stock& stock, Waste& waste,
                            std::function<void()> animationStartAction,
                            std::function<void()> animationEndAction) const;

  // The way a card turns as it travels: towards where it goes.
  static AnimationOrientation GetCardFlipOrientation(const glm::vec3& initialCardPosition,
                                                     const glm::vec3& finalCardPosition);
  static void OnAnimationEnd(const std::function<void()>& animationEndAction);
};

}  // namespace game
