#pragma once

#include <functional>
#include <vector>

namespace game {

class Card;

// Gathers cards onto the deck in the order given, face down from the first frame: a quick tidy-up, not a
// show. The cards' orders are left as they are.
class DeckResetAnimation {
 public:
  static constexpr float DURATION = 0.4f;

  // onComplete runs as the last card lands; nothing happens, and it does not run, for no cards.
  void StartAnimation(const std::vector<Card*>& cards, std::function<void()> onComplete) const;
};

}  // namespace game
