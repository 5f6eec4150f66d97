#pragma once

#include <optional>

namespace engine {

// The hour of the day on the player's own clock, 0 to 23, for texts that greet by the time of day.
class LocalClock {
 public:
  static int Hour();
  // A test stands in for any hour; nullopt goes back to the real clock.
  static void OverrideHourForTest(std::optional<int> hour);
};

}  // namespace engine
