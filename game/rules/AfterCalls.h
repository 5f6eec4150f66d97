#pragma once

#include <functional>

namespace game {

// One callback to hand to each of `calls` motions that end at different moments: `action` runs once, when
// the last of them has ended, so that whoever waits for them all is told exactly once. `calls` is at
// least 1; an empty action gives an empty callback.
std::function<void()> AfterCalls(int calls, std::function<void()> action);

}  // namespace game
