#pragma once

#include <chrono>

namespace engine {
class Runtime;
}

namespace killsoak {

// The app's frames, each of exactly one 60th of a second of game time, held to that rate on the wall clock
// as a display would hold them, so that a kill a given time after an action lands where it would in the
// player's hands. Unpaced, frames run as fast as they are made, to get through a long line quickly.
class PacedFrames {
 public:
  explicit PacedFrames(engine::Runtime& runtime) : runtime_(runtime) {}

  void Step();
  void SetPaced(bool paced) { paced_ = paced; }

 private:
  using Clock = std::chrono::steady_clock;

  engine::Runtime& runtime_;
  bool paced_ = true;
  Clock::time_point due_ = Clock::now();
};

}  // namespace killsoak
