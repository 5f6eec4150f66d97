#pragma once

#include <functional>
#include <span>

namespace game {

// Picks one of several callables with the program's shared generator, so that a seeded run makes the same
// choices.
class RandomUtils {
 public:
  // Draws i uniformly with minInclusiveIndex <= i < maxExclusiveIndex and calls actions[i]. A draw that
  // lands outside `actions` is a caller's mistake: it is reported in the log and calls nothing.
  static void RandomizeAction(int minInclusiveIndex, int maxExclusiveIndex,
                              std::span<const std::function<void()>> actions);
};

}  // namespace game
