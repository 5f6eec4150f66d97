#include "game/scoring/TimeSpan.h"

#include <cmath>
#include <limits>

namespace game {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return TimeSpan();
  const double ticks = std::trunc(seconds * static_cast<double>(TICKS_PER_SECOND));
  // 2^63 is exactly representable, the largest tick count is not: compare against the former.
  constexpr double LIMIT = 9223372036854775808.0;
  if (ticks >= LIMIT) return TimeSpan(std::numeric_limits<std::int64_t>::max());
  if (ticks < -LIMIT) return TimeSpan(std::numeric_limits<std::int64_t>::min());
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace game
