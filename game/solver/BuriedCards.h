#pragma once

#include "game/solver/SolverState.h"

namespace game::solver {

// A quick proof of a loss that needs no search: a face-down card that no play can ever uncover. To leave its
// pile, a card needs a card to lie on (one rank up in the other colour) or every lower card of its suit home
// first, and a king needs an empty pile; a card that can never leave keeps every card under it face down.
// The test is generous to the player in every other way (every face-up card and stock card counts as free to
// go wherever it likes), so it proves a loss only where no play at all could help. Turning cards up only
// frees more, so a position it passes leads only to positions that pass it too.
class BuriedCards {
 public:
  static bool SomeCardStaysBuried(const SolverState& state);
};

}  // namespace game::solver
