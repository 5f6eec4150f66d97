#pragma once

namespace engine {

// What a looping tween does at the end of each loop.
//   RESTART  jumps back to the start value and runs forward again.
//   YOYO     runs back to the start value, retracing its way, then forward again.
enum class LoopType { RESTART, YOYO };

// A loop count that never runs out.
constexpr int ENDLESS_LOOPS = -1;

}  // namespace engine
