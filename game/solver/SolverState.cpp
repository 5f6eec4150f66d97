/*
 * Lays a shuffled deck out as an opening position, counts the cards home and checks whether a
 * position is consistent. The check passes the cards of the piles, the talon and the foundations
 * through one shared set, so 52 accepted cards mean that none is missing or doubled.
 */
#include "game/solver/SolverState.h"

#include <bitset>

#include "game/solver/SolverRules.h"

namespace game::solver {

SolverState SolverState::Deal(const std::array<SolverCard, CARDS>& shuffled) {
  constexpr int PILE_CARDS = 28;
  SolverState state;
  // Runs from 27 down to 0: the first pile gets shuffled[27], the second 26 and 25, and the last
  // pile's face-up card is shuffled[0].
  int index = PILE_CARDS - 1;
  for (int pile = 0; pile < PILES; ++pile) {
    SolverPile& column = state.piles[static_cast<std::size_t>(pile)];
    for (int k = 0; k <= pile; ++k)
      column.cards[static_cast<std::size_t>(k)] = shuffled[static_cast<std::size_t>(index--)];
    column.count = static_cast<std::uint8_t>(pile + 1);
    column.faceDown = static_cast<std::uint8_t>(pile);
  }
  // The row starts with the next card to draw, so talon[0] is shuffled[51] and talon[23] is
  // shuffled[28].
  for (int k = 0; k < TALON_CAPACITY; ++k)
    state.talon[static_cast<std::size_t>(k)] = shuffled[static_cast<std::size_t>(CARDS - 1 - k)];
  state.talonCount = TALON_CAPACITY;
  return state;
}

int SolverState::CardsHome() const {
  int home = 0;
  for (std::uint8_t rank : foundations) home += rank;
  return home;
}

bool SolverState::IsWellFormed() const {
  std::bitset<64> seen;
  int total = 0;
  const auto see = [&seen, &total](SolverCard card) {
    // Valid cards run from 4 to 55; the rank is tested first because bitset::test throws for a
    // value of 64 or more.
    if (RankOf(card) < 1 || RankOf(card) > KING || seen.test(card)) return false;
    seen.set(card);
    ++total;
    return true;
  };
  for (const SolverPile& pile : piles) {
    if (pile.count > SolverPile::CAPACITY || pile.faceDown > pile.count) return false;
    if (pile.count > 0 && pile.faceDown == pile.count) return false;
    for (int k = 0; k < pile.count; ++k) {
      const SolverCard card = pile.cards[static_cast<std::size_t>(k)];
      if (!see(card)) return false;
      // The card at index faceDown is the lowest face-up one and may lie on anything, so the run
      // is checked from the card after it.
      if (k > pile.faceDown) {
        SolverPile below;
        below.cards[0] = pile.cards[static_cast<std::size_t>(k - 1)];
        below.count = 1;
        if (!SolverRules::FitsOnPile(card, below)) return false;
      }
    }
    for (int k = pile.count; k < SolverPile::CAPACITY; ++k)
      if (pile.cards[static_cast<std::size_t>(k)] != NO_CARD) return false;
  }
  if (talonCount > TALON_CAPACITY || wasteCount > talonCount) return false;
  for (int k = 0; k < talonCount; ++k)
    if (!see(talon[static_cast<std::size_t>(k)])) return false;
  for (int k = talonCount; k < TALON_CAPACITY; ++k)
    if (talon[static_cast<std::size_t>(k)] != NO_CARD) return false;
  for (int suit = 0; suit < SUITS; ++suit) {
    const int rank = foundations[static_cast<std::size_t>(suit)];
    if (rank > KING) return false;
    for (int r = 1; r <= rank; ++r)
      if (!see(MakeCard(r, suit))) return false;
  }
  return total == CARDS;
}

}  // namespace game::solver
