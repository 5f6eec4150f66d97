/*
 * Keeps all clocks in one static state that BeginFrame moves on by one frame per call.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

Time::State& Time::state() {
  static State current;
  return current;
}

double Time::Steady() {
  if (!state().steadyFromWallClock) return state().unscaledTotal;
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point origin = Clock::now();
  return std::chrono::duration<double>(Clock::now() - origin).count();
}

void Time::BeginFrame(double unscaledSeconds) {
  State& s = state();
  s.unscaledDelta = unscaledSeconds;
  // The scale is read here, so a change made during a frame first counts in the next one.
  s.delta = unscaledSeconds * s.timeScale;
  s.unscaledTotal += unscaledSeconds;
  s.scaledTotal += s.delta;
  ++s.frameCount;
}

void Time::Reset() { state() = State{}; }

}  // namespace engine
