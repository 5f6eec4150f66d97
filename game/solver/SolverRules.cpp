#include "game/solver/SolverRules.h"

namespace game::solver {

bool SolverRules::IsSafeToSendHome(SolverCard card, const std::array<std::uint8_t, SUITS>& foundations) {
  if (!FitsOnFoundation(card, foundations)) return false;
  const int rank = RankOf(card);
  // Nothing ever needs to lie on an ace, and only an ace, which goes home itself, on a two.
  if (rank <= 2) return true;
  const int suit = SuitOf(card);
  // The suits of the other colour hold the cards that could lie on this one; the other suit of this colour
  // holds the cards that could lie on those.
  const int otherColorA = (suit + 1) & 3;
  const int otherColorB = (suit + 3) & 3;
  const int sameColor = (suit + 2) & 3;
  return foundations[static_cast<std::size_t>(otherColorA)] >= rank - 1 &&
         foundations[static_cast<std::size_t>(otherColorB)] >= rank - 1 &&
         foundations[static_cast<std::size_t>(sameColor)] >= rank - 2;
}

void SolverRules::TurnUpTop(SolverPile& pile) {
  if (pile.count > 0 && pile.faceDown >= pile.count)
    pile.faceDown = static_cast<std::uint8_t>(pile.count - 1);
}

}  // namespace game::solver
