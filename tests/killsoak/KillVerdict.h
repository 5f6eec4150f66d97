#pragma once

#include <string>
#include <vector>

namespace killsoak {

// How the store a kill left compares with the session's journal.
struct KillVerdict {
  enum class Outcome {
    // The last rest before the action in flight, exactly.
    BEFORE,
    // That rest with the action in flight done: one record of its kind more, its move counted; or, for a
    // deal, nothing stored or the new deal; or, for a win, no match stored and one victory more.
    AFTER,
    // Neither.
    FAULT,
  };

  Outcome outcome = Outcome::FAULT;
  // What the state was found to be, in a few words.
  std::string how;
  std::vector<std::string> faults;
};

}  // namespace killsoak
