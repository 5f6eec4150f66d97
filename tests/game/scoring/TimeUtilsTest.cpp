/*
 * Checks the conversion between durations and their written form, mm:ss or hh:mm:ss, in both
 * directions. Writing drops fractions of a second and whole days, and reading turns text outside
 * the accepted form into zero instead of failing. The last test joins the two directions over a
 * whole day, the range in which nothing is lost.
 */
#include "game/scoring/TimeUtils.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TimeUtilsTest, WritesMinutesAndSecondsUnderAnHourAndHoursFromAnHourOn) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // The hour decides the form: 59:59 is the last text with two parts. One tick less than a second
  // on top of 9 s still writes 00:09, so fractions are cut and not rounded.
  for (const Case& c : {
           Case{TimeSpan(), "00:00"},
           Case{TimeSpan::FromParts(0, 0, 3, 7), "03:07"},
           Case{TimeSpan::FromParts(0, 0, 59, 59), "59:59"},
           Case{TimeSpan::FromParts(0, 1, 0, 0), "01:00:00"},
           Case{TimeSpan::FromParts(0, 1, 2, 5), "01:02:05"},
           Case{TimeSpan::FromParts(0, 23, 59, 59), "23:59:59"},
           Case{TimeSpan::FromParts(0, 0, 0, 9) + TimeSpan(TimeSpan::TICKS_PER_SECOND - 1), "00:09"},
           // Whole days are not written, whatever is left of them is.
           Case{TimeSpan::FromParts(1, 1, 1, 1), "01:01:01"},
           Case{TimeSpan::FromParts(1, 0, 0, 0), "00:00"},
           Case{TimeSpan::FromParts(3, 0, 4, 2), "04:02"},
       }) {
    EXPECT_EQ(TimeUtils::TimeToString(c.span), c.text) << "ticks " << c.span.Ticks();
  }
}

TEST(TimeUtilsTest, SecondsLoseTheirFractionWhenWritten) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Rounding would turn 3599.9 into an hour and change the form as well. 90061 s is a day plus
  // 3661 s, so 01:01:01 is left, and a value that is not a number is written as zero.
  for (const Case& c : {
           Case{0.0f, "00:00"},
           Case{0.99f, "00:00"},
           Case{59.99f, "00:59"},
           Case{90.5f, "01:30"},
           Case{3599.9f, "59:59"},
           Case{3600.0f, "01:00:00"},
           Case{3725.0f, "01:02:05"},
           Case{90061.0f, "01:01:01"},
           Case{std::numeric_limits<float>::quiet_NaN(), "00:00"},
       }) {
    EXPECT_EQ(TimeUtils::TimeInSecondsToString(c.seconds), c.text) << c.seconds << " s";
  }
}

TEST(TimeUtilsTest, SecondsOutsideTheRangeOfTicksSaturate) {
  constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t LEAST = std::numeric_limits<std::int64_t>::min();
  // Converting an out-of-range double to an integer is undefined in C++, so the limits have to be
  // applied before the conversion.
  EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()).Ticks(), MOST);
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), MOST);
  EXPECT_EQ(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()).Ticks(), LEAST);
  // At ten million ticks a second this is 9.2e18, a little under the 64-bit maximum of about
  // 9.22e18, so it must not be clamped.
  EXPECT_EQ(TimeSpan::FromSeconds(9.2e11).Ticks(), 9'200'000'000'000'000'000) << "just inside the range";
}

TEST(TimeUtilsTest, ReadsBothWrittenForms) {
  struct Case {
    const char* text;
    float seconds;
  };
  // The number of digits is free: "3:7" and "0003:07" both give 3 * 60 + 7 = 187 s.
  for (const Case& c : {
           Case{"00:00", 0},
           Case{"03:07", 187},
           Case{"01:30", 90},
           Case{"59:59", 3599},
           Case{"01:00:00", 3600},
           Case{"01:02:05", 3725},
           Case{"23:59:59", 86399},
           Case{"3:7", 187},
           Case{"0003:07", 187},
       }) {
    EXPECT_EQ(TimeUtils::StringToTimeInSeconds(c.text), c.seconds) << c.text;
  }
}

TEST(TimeUtilsTest, TextsThatAreNoTimeReadAsZero) {
  // Each part has its limit, so an hour must be written with three parts and "60:00" is refused.
  // Signs, spaces, fractions and hexadecimal are refused as well, and so is a number too large for
  // 64 bits.
  for (const char* text :
       {"--:--", "",      "5",        ":",          "03:",     ":07",    "24:00:00",
        "00:60", "60:00", "01:00:60", "1:02:03:04", " 03:07",  "03:07 ", "03 :07",
        "-0:05", "+1:05", "-01:30",   "1.5:00",     "03:07.5", "ab:cd",  "99999999999999999999:00",
        "0x1:00"}) {
    EXPECT_TRUE(TimeUtils::StringToTime(text).IsZero()) << '"' << text << '"';
    EXPECT_EQ(TimeUtils::StringToTimeInSeconds(text), 0.0f) << '"' << text << '"';
  }
}

TEST(TimeUtilsTest, EveryWrittenSecondOfADayReadsBackToItself) {
  // The loop stops before 86400 because a full day is written as 00:00 and would read back as
  // zero.
  for (int second = 0; second < 24 * 60 * 60; ++second) {
    const TimeSpan span = TimeSpan::FromParts(0, 0, 0, second);
    // An assertion that ends the test at the first mismatch avoids tens of thousands of repeated
    // failures.
    ASSERT_EQ(TimeUtils::StringToTime(TimeUtils::TimeToString(span)), span) << second << " s";
  }
}

}  // namespace
}  // namespace game
