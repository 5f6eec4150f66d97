#pragma once

#include <string>
#include <string_view>

#include "game/scoring/TimeSpan.h"

namespace game {

// The short time texts the game shows and stores: "03:07" under an hour, "01:02:05" from an hour on.
class TimeUtils {
 public:
  // Whole days are not written: only the hours left over after them show.
  static std::string TimeToString(TimeSpan time);
  // The fraction of a second is dropped.
  static std::string TimeInSecondsToString(float seconds);

  // "MM:SS" or "HH:MM:SS" with hours below 24 and minutes and seconds below 60; anything else, the text of
  // no time among them, reads as zero.
  static TimeSpan StringToTime(std::string_view timeAsString);
  static float StringToTimeInSeconds(std::string_view timeAsString);
};

}  // namespace game
