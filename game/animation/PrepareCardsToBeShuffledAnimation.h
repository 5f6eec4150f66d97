#pragma once

#include <functional>
#include <vector>

namespace game {

class Card;

// The first half of the shuffle the player sees: the deck splits into two fanned stacks, left and right
// of where it lay, cards taken alternately, all in one sweep.
class PrepareCardsToBeShuffledAnimation {
 public:
  static constexpr float DURATION = 1.2f;
  static constexpr float HALF_X = 1.5f;
  // Below the deck's centre.
  static constexpr float DROP = 1.0f;
  // In front of everything on the table, so the halves pass over whatever is left on it.
  static constexpr float STACK_Z = -3.0f;
  // Each half's cards lie half as far apart again as the deck's own step, and the right half sits a quarter
  // step in front of the left, so no two cards of the two stacks ever lie at the same depth.
  static constexpr float HALF_INTERLEAVE_Z_STEPS = 0.25f;

  // cards: the deck in its new order. onComplete runs once every card has reached its stack; nothing
  // happens, and it does not run, for no cards.
  void StartAnimation(const std::vector<Card*>& cards, std::function<void()> onComplete) const;
};

}  // namespace game
