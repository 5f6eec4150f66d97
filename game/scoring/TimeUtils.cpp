/*
 * Turns time spans into colon-separated texts and reads such texts back. Writing pads each
 * component of a span to two digits and joins them; reading splits at the colons, checks each part
 * strictly and builds a span only when all of them pass. Reading reports no error: a malformed
 * text gives the same zero span as "00:00".
 */
#include "game/scoring/TimeUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

namespace game {

namespace {

// At least two digits, the sign in front of them.
std::string TwoDigits(int value) {
  std::string digits = std::to_string(std::abs(value));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Empty parts are kept, so "5:" gives "5" and "", which the number check then refuses. The views
// point into the given text and must not outlive it.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = text.find(':', start);
    parts.push_back(
        text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) return parts;
    start = colon + 1;
  }
}

// Digits only: no sign, no blank, no fraction, and nothing too long to be a time.
std::optional<int> ReadNumberBelow(std::string_view digits, int limit) {
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // A run of digits too large for an int comes back as an error, not as a wrapped number. Leading
  // zeros are fine: "07" reads as 7.
  if (error != std::errc() || stop != end || value >= limit) return std::nullopt;
  return value;
}

}  // namespace

std::string TimeUtils::TimeToString(TimeSpan time) {
  const std::string minutesAndSeconds = TwoDigits(time.Minutes()) + ":" + TwoDigits(time.Seconds());
  // 3599 seconds give "59:59", while 3600 give "01:00:00".
  if (time.Hours() <= 0) return minutesAndSeconds;
  return TwoDigits(time.Hours()) + ":" + minutesAndSeconds;
}

std::string TimeUtils::TimeInSecondsToString(float seconds) {
  return TimeToString(TimeSpan::FromSeconds(seconds));
}

TimeSpan TimeUtils::StringToTime(std::string_view timeAsString) {
  const std::vector<std::string_view> parts = SplitAtColons(timeAsString);
  if (parts.size() != 2 && parts.size() != 3) return TimeSpan();
  // Hours are optional in front, exactly as the two written forms differ.
  const bool hasHours = parts.size() == 3;
  const std::optional<int> hours = hasHours ? ReadNumberBelow(parts[0], 24) : std::optional<int>(0);
  // Counted from the end, so minutes and seconds are found in both forms: parts 0 and 1 of
  // "03:07", parts 1 and 2 of "01:02:05".
  const std::optional<int> minutes = ReadNumberBelow(parts[parts.size() - 2], 60);
  const std::optional<int> seconds = ReadNumberBelow(parts[parts.size() - 1], 60);
  if (!hours || !minutes || !seconds) return TimeSpan();
  return TimeSpan::FromParts(0, *hours, *minutes, *seconds);
}

float TimeUtils::StringToTimeInSeconds(std::string_view timeAsString) {
  return static_cast<float>(StringToTime(timeAsString).TotalSeconds());
}

}  // namespace game
