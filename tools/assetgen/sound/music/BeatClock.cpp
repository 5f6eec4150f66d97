/*
 * Maps beats to seconds by bending each beat in two straight segments that meet at the swing
 * point.
 */
#include "tools/assetgen/sound/music/BeatClock.h"

#include <cmath>

#include "tools/assetgen/AssetError.h"

namespace assetgen::sound {

BeatClock::BeatClock(double beatsPerMinute, double swing)
    : secondsPerBeat_(60.0 / beatsPerMinute), swing_(swing) {
  // Negated comparisons also reject NaN.
  if (!(beatsPerMinute > 0.0) || !(swing > 0.0 && swing < 1.0)) {
    throw AssetError("a tempo must be positive and its swing fall inside the beat");
  }
}

double BeatClock::Seconds(double beat) const {
  const double whole = std::floor(beat);
  const double within = beat - whole;
  // With a swing of 2/3, beat 1.5 becomes 1.667 and 1.75 becomes 1.833.
  const double swung = within < 0.5 ? within / 0.5 * swing_ : swing_ + (within - 0.5) / 0.5 * (1.0 - swing_);
  return (whole + swung) * secondsPerBeat_;
}

}  // namespace assetgen::sound
