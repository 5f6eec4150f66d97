/*
 * Draws one index and runs the callable stored there, provided the index fits the span.
 */
#include "game/resources/RandomUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void RandomUtils::RandomizeAction(int minInclusiveIndex, int maxExclusiveIndex,
                                  std::span<const std::function<void()>> actions) {
  const int index = engine::Random::Range(minInclusiveIndex, maxExclusiveIndex);
  // The sign is tested before the cast, which would turn -1 into a huge unsigned value.
  if (index < 0 || static_cast<std::size_t>(index) >= actions.size()) {
    engine::Log::Warning("RandomizeAction drew " + std::to_string(index) + " but has " +
                         std::to_string(actions.size()) + " actions");
    return;
  }
  // An empty std::function is skipped, since calling it would throw std::bad_function_call.
  if (const auto& action = actions[static_cast<std::size_t>(index)]) action();
}

}  // namespace game
