/*
 * Converts times on the scaled clock into unscaled wake-up times and measures these against the
 * present.
 */
#include "engine/core/FrameDemand.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

FrameDemand FrameDemand::AtScaled(double scaledSeconds) {
  const double ahead = scaledSeconds - Time::SinceStart();
  if (ahead <= 0) return Now();
  const double scale = Time::TimeScale();
  if (scale <= 0) return None();
  // At a scale of 0.5, a time 2 scaled seconds ahead is 4 unscaled seconds away.
  return FrameDemand(Time::UnscaledSinceStart() + ahead / scale);
}

bool FrameDemand::IsNow() const { return wakeAt_ <= Time::UnscaledSinceStart(); }

double FrameDemand::SecondsFromNow() const { return std::max(0.0, wakeAt_ - Time::UnscaledSinceStart()); }

}  // namespace engine
