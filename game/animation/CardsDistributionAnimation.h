#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

class Card;
class Pile;
class Stock;

// One deal. It lives as long as its motions do: each motion's callback holds on to it.
class CardsDistributionAnimation : public std::enable_shared_from_this<CardsDistributionAnimation> {
 public:
  // animationStartAction runs when the first pile card starts to move, animationEndAction once the last
  // pile card has landed. Must be owned by a shared_ptr.
  void StartAnimation(const std::vector<Card*>& cards, Stock& stock, const std::vector<Pile*>& piles,
                      std::function<void()> animationStartAction, std::function<void()> animationEndAction);

 private:
  void MoveCardsToStock(std::function<void()> onComplete);
  void MoveCardsToPiles(const std::function<void()>& animationStartAction,
                        const std::function<void()>& animationEndAction);

  std::vector<Card*> cards;
  Stock* stock = nullptr;
  std::vector<Pile*> piles;
};

}  // namespace game
