/*
 * Repeats a seed's shuffle by drawing cards one by one, without putting them back, from an ordered
 * deck.
 */
#include "game/solver/SolverDeal.h"

#include <vector>

#include "engine/core/Random.h"

namespace game::solver {

std::array<SolverCard, SolverState::CARDS> SolverDeal::ShuffledCards(int gameSeed) {
  std::vector<SolverCard> source;
  source.reserve(SolverState::CARDS);
  for (int suit = 0; suit < SUITS; ++suit)
    for (int rank = 1; rank <= RANKS; ++rank) source.push_back(MakeCard(rank, suit));
  engine::Random::InitState(gameSeed);
  std::array<SolverCard, SolverState::CARDS> shuffled{};
  for (std::size_t k = 0; k < shuffled.size(); ++k) {
    const int index = engine::Random::Range(0, static_cast<int>(source.size()));
    shuffled[k] = source[static_cast<std::size_t>(index)];
    // Erasing keeps the remaining cards in order; filling the gap with the last card would be
    // quicker but give other deals for the same seeds.
    source.erase(source.begin() + index);
  }
  return shuffled;
}

}  // namespace game::solver
