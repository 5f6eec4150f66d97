#pragma once

namespace engine {

// How a vector given to a rigid body changes its motion.
enum class ForceMode {
  FORCE,            // newtons, spread over the next physics step: depends on mass and step length
  IMPULSE,          // newton-seconds, at once: depends on mass
  ACCELERATION,     // metres per second squared over the next physics step, whatever the mass
  VELOCITY_CHANGE,  // metres per second, at once, whatever the mass
};

}  // namespace engine
