#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Card;
class Pile;
class Stock;

// The one place the table asks for card motions. Callers hear of a motion's end only through the
// callbacks they pass; an empty callback is skipped.
class GameAnimation : public engine::Component {
 public:
  // Set in the scene: the pulsing mark over the selected spot, and the shade that darkens the table while
  // a tip plays.
  engine::SpriteRenderer* tableSpotSelector = nullptr;
  engine::SpriteRenderer* coachMarkBackground = nullptr;

  // onStart runs when the move begins, once the delay has passed.
  void MoveCardTo(Card& card, const glm::vec3& destination, float delay, std::function<void()> onStart,
                  std::function<void()> onComplete);
  // Face up, with the flipping sound.
  void RevealCard(Card& card, std::function<void()> onComplete);
  // Face down, silently.
  void HideCard(Card& card, float delay, std::function<void()> onComplete);

  void ShowTableSpotSelector(const glm::vec3& position);
  void HideTableSpotSelector();
  void ShowCoachMarkBackground(std::function<void()> onComplete);
  void HideCoachMarkBackground(std::function<void()> animationEndAction);

  // The deal: 24 cards to the stock, then 28 to the piles one after the other.
  void DistributeCardsOnTable(const std::vector<Card*>& cards, Stock& stock, const std::vector<Pile*>& piles,
                              std::function<void()> animationStartAction,
                              std::function<void()> animationEndAction);
  void RevealTopPileCards(const std::vector<Pile*>& piles, std::function<void()> onStart,
                          std::function<void()> onComplete);
};

}  // namespace game
