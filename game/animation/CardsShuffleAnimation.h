#pragma once

#include <functional>
#include <vector>

namespace game {

class Card;

// The second half of the shuffle the player sees: one after the other, the cards fly from the two stacks
// back onto the deck, squared and face down, each at the depth of its place in the new order.
class CardsShuffleAnimation {
 public:
  static constexpr float DURATION = 0.4f;

  // onStart runs as the first card sets off, onComplete as the last one lands. Nothing happens, and
  // neither runs, for no cards.
  void StartAnimation(const std::vector<Card*>& cards, std::function<void()> onStart,
                      std::function<void()> onComplete) const;
};

}  // namespace game
