#pragma once

#include <limits>

namespace engine {

// When the frame loop has to run again: at once (something moves), at a time on the unscaled clock (a wait
// or a delayed call falls due then, a display changes), or not before input arrives. Every system and
// component answers for itself; the loop takes the earliest answer and sleeps until then.
class FrameDemand {
 public:
  static FrameDemand Now() { return FrameDemand(-std::numeric_limits<double>::infinity()); }
  static FrameDemand None() { return FrameDemand(std::numeric_limits<double>::infinity()); }
  // A time on the unscaled clock (Time::UnscaledSinceStart).
  static FrameDemand AtUnscaled(double unscaledSeconds) { return FrameDemand(unscaledSeconds); }
  // A time on the scaled clock (Time::SinceStart), reached at the present time scale; a held clock
  // (a time scale of 0) never gets there.
  static FrameDemand AtScaled(double scaledSeconds);

  FrameDemand Earliest(FrameDemand other) const { return other.wakeAt_ < wakeAt_ ? other : *this; }

  // Due already: the next frame must follow at the usual rate.
  bool IsNow() const;
  bool IsNone() const { return wakeAt_ == std::numeric_limits<double>::infinity(); }
  // Unscaled seconds from the present frame to the wake-up: 0 when due, infinite for none.
  double SecondsFromNow() const;

 private:
  explicit FrameDemand(double wakeAt) : wakeAt_(wakeAt) {}

  double wakeAt_;
};

}  // namespace engine
