#include "game/solver/BuriedCards.h"

#include <array>

namespace game::solver {

namespace {

struct Place {
  // -1 for a card that is not face down.
  int pile = -1;
  int index = 0;
};

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

bool BuriedCards::SomeCardStaysBuried(const SolverState& state) {
  std::array<Place, 64> places{};
  for (int p = 0; p < SolverState::PILES; ++p) {
    const SolverPile& pile = state.piles[At(p)];
    for (int k = 0; k < pile.faceDown; ++k) places[pile.cards[At(k)]] = {p, k};
  }
  // How far down each pile play could ever uncover, from the face-down count (nothing yet) towards 0.
  std::array<int, SolverState::PILES> reached{};
  for (int p = 0; p < SolverState::PILES; ++p) reached[At(p)] = state.piles[At(p)].faceDown;

  const auto isFree = [&](SolverCard card) {
    const Place& place = places[card];
    return place.pile < 0 || reached[At(place.pile)] <= place.index;
  };
  // Whether `card` is face down under `above` in the same pile, so that it stays covered while `above` does.
  const auto isUnder = [&](SolverCard card, const Place& above) {
    const Place& place = places[card];
    return place.pile == above.pile && place.index < above.index;
  };
  const auto canLeave = [&](SolverCard card) {
    if (RankOf(card) == KING) return true;
    const Place& place = places[card];
    const int otherColour = (SuitOf(card) + 1) & 3;
    for (const int suit : {otherColour, (otherColour + 2) & 3}) {
      const SolverCard target = MakeCard(RankOf(card) + 1, suit);
      if (isFree(target) && !isUnder(target, place)) return true;
    }
    for (int rank = 1; rank < RankOf(card); ++rank) {
      const SolverCard lower = MakeCard(rank, SuitOf(card));
      if (!isFree(lower) || isUnder(lower, place)) return false;
    }
    return true;
  };

  for (bool moved = true; moved;) {
    moved = false;
    for (int p = 0; p < SolverState::PILES; ++p) {
      const SolverPile& pile = state.piles[At(p)];
      int& depth = reached[At(p)];
      // The card just uncovered is free; the one under it shows once that one can leave.
      while (depth > 0 && (depth == pile.faceDown || canLeave(pile.cards[At(depth)]))) {
        --depth;
        moved = true;
      }
    }
  }
  for (int p = 0; p < SolverState::PILES; ++p)
    if (reached[At(p)] > 0) return true;
  return false;
}

}  // namespace game::solver
