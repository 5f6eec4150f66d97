#pragma once

#include <array>
#include <cstdint>

#include "game/solver/SolverCard.h"
#include "game/solver/SolverState.h"

namespace game::solver {

// The table's rules on the solver's own cards, the same as the game's move validator: a king on an empty
// pile, otherwise one rank lower in the other colour on a face-up card; a single card on its suit's
// foundation one rank up from the ace.
class SolverRules {
 public:
  // In the header: the search asks these at every position.
  static bool FitsOnPile(SolverCard card, const SolverPile& pile) {
    if (pile.count == 0) return RankOf(card) == KING;
    const SolverCard top = pile.Top();
    return ColorOf(top) != ColorOf(card) && RankOf(top) == RankOf(card) + 1;
  }
  static bool FitsOnFoundation(SolverCard card, const std::array<std::uint8_t, SUITS>& foundations) {
    return foundations[static_cast<std::size_t>(SuitOf(card))] == RankOf(card) - 1;
  }
  // Going home can never cost the match: no card that could still want to lie on it is out of its
  // foundation, and none that could want to lie on those either.
  static bool IsSafeToSendHome(SolverCard card, const std::array<std::uint8_t, SUITS>& foundations);
  // A face-down card left on top of a pile is turned up, as the game turns it.
  static void TurnUpTop(SolverPile& pile);
};

}  // namespace game::solver
