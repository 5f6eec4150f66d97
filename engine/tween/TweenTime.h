#pragma once

namespace engine {

// Frame times add up in floating point: twelve frames of 1/60 s may sum to a hair under 0.2 s. A tween
// counts a time as reached when it is this close, far below a frame, so it ends on the frame its duration
// names.
constexpr double TWEEN_TIME_EPSILON = 1e-4;

}  // namespace engine
