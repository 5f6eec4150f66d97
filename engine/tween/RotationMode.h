#pragma once

namespace engine {

// How a rotation tween turns towards its end angles.
//   NUMERIC   each Euler angle runs from its present value, read back in [0, 360), to the end value as a
//             plain number: from 0, an end of -180 turns one way and 180 the other; an end past 360 turns
//             more than once.
//   SHORTEST  the least turn that reaches the end orientation, whatever angles name it.
enum class RotationMode { NUMERIC, SHORTEST };

}  // namespace engine
