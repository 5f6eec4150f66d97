#pragma once

#include <array>

#include "game/solver/SolverCard.h"
#include "game/solver/SolverState.h"

namespace game::solver {

// The deal a game seed gives, made exactly as the deck shuffles: from spades ace to king, then hearts, clubs
// and diamonds, the shared generator seeded with the game seed picks each next card among those left. Like
// a shuffle it re-seeds the shared generator, so call it where a shuffle could run, never in the middle of
// something else that draws from it.
class SolverDeal {
 public:
  static std::array<SolverCard, SolverState::CARDS> ShuffledCards(int gameSeed);
  static SolverState FromSeed(int gameSeed) { return SolverState::Deal(ShuffledCards(gameSeed)); }
};

}  // namespace game::solver
