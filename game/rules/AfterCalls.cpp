/*
 * Wraps an action in a countdown that all copies of the returned callback share through one
 * shared_ptr.
 */
#include "game/rules/AfterCalls.h"

#include <memory>
#include <utility>

namespace game {

std::function<void()> AfterCalls(int calls, std::function<void()> action) {
  if (!action) return {};
  auto callsLeft = std::make_shared<int>(calls);
  return [callsLeft, action = std::move(action)] {
    if (--*callsLeft == 0) action();
  };
}

}  // namespace game
