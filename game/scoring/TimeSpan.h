#pragma once

#include <compare>
#include <cstdint>

namespace game {

// A signed duration in ticks of 100 ns. The time texts are read into and written from its components, and
// sums and averages of winning times are taken on the ticks so that no fraction is lost on the way.
class TimeSpan {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                      std::int64_t seconds) {
    return TimeSpan(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                    seconds * TICKS_PER_SECOND);
  }

  // Not a number gives zero and values beyond the tick range saturate, so that a clock gone wrong still
  // writes a text instead of overflowing.
  static TimeSpan FromSeconds(double seconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr bool IsZero() const { return ticks_ == 0; }

  // Components keep the sign of the span, and each one counts only what the larger ones leave over;
  // whole days are left to the ticks, since no time text shows them.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TICKS_PER_SECOND % 60); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TICKS_PER_SECOND; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  // Integer division of the ticks, truncating toward zero.
  constexpr TimeSpan operator/(std::int64_t divisor) const { return TimeSpan(ticks_ / divisor); }

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace game
