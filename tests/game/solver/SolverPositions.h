#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/solver/SolverCard.h"
#include "game/solver/SolverState.h"

namespace game::solver::testing {

// "Qh", "Ts", "Ac": rank A 2-9 T J Q K, suit s h c d. Throws std::invalid_argument for anything else.
SolverCard CardFrom(std::string_view text);

// A position written out: each pile as its cards bottom first, the face-down ones before a "|" ("Jh | Qh";
// no bar means all face up); the stock and waste row as one text, waste bottom to top then stock top to
// bottom, with `wasteCount` cards of it on the waste; the highest rank home for spades, hearts, clubs and
// diamonds.
SolverState PositionFrom(const std::vector<std::string_view>& piles, std::string_view talon,
                         std::array<int, SUITS> foundations, int wasteCount = 0);

}  // namespace game::solver::testing
