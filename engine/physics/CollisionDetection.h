#pragma once

namespace engine {

// How hard a body tries not to pass through what it hits in a single step.
enum class CollisionDetection {
  DISCRETE,    // checks where the body is after each step: fast bodies can tunnel through thin ones
  CONTINUOUS,  // sweeps the body along its step when it moves far enough in it
};

}  // namespace engine
