#pragma once

#include <optional>
#include <string>

namespace engine {

// A move from one state (or from whichever state is current) to another. It waits for its trigger, for
// the end of the current clip, or for both; a trigger is used up by the transition it moves.
struct AnimatorTransition {
  std::optional<std::string> from;  // empty: from any state
  std::string to;
  std::string trigger;       // empty: the exit time alone moves it
  bool hasExitTime = false;  // waits for the clip's end (each loop's end for a looping clip)
};

}  // namespace engine
