/*
 * Translates the game's card objects into a solver position, and can solve it on the spot. Read
 * fills the piles, the foundations and then the talon row, giving up at the first thing that does
 * not fit. IsWellFormed then catches what no single reader can see, such as a card missing from
 * the table or one lying in two places.
 */
#include "game/solver/TablePosition.h"

#include <vector>

#include "game/table/Card.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"

namespace game::solver {

namespace {

// The game's suits count from 1 and the solver's from 0: a king of the first suit becomes 13 * 4 +
// 0 = 52.
SolverCard CardOf(const Card& card) {
  return MakeCard(static_cast<int>(card.Value), static_cast<int>(card.Suit) - 1);
}

bool IsCard(const Card& card) {
  const int rank = static_cast<int>(card.Value);
  const int suit = static_cast<int>(card.Suit);
  return rank >= 1 && rank <= KING && suit >= 1 && suit <= SUITS;
}

// Expects an empty pile, since it counts up from the values already there.
bool ReadPile(const Pile& source, SolverPile& pile) {
  const std::vector<Card*> cards = source.GetAllAttachedCards();
  // Must come before the loop, which writes into a fixed array without checking the index.
  if (cards.size() > static_cast<std::size_t>(SolverPile::CAPACITY)) return false;
  for (const Card* card : cards) {
    if (!IsCard(*card)) return false;
    if (!card->IsFacedUp()) {
      // Nothing lies face down on a face-up card.
      if (pile.faceDown != pile.count) return false;
      ++pile.faceDown;
    }
    pile.cards[static_cast<std::size_t>(pile.count++)] = CardOf(*card);
  }
  // A face-down top is about to be turned up.
  if (pile.count > 0 && pile.faceDown == pile.count) --pile.faceDown;
  return true;
}

bool ReadFoundation(const Foundation& source, int spot, SolverState& state) {
  const std::vector<Card*> cards = source.GetAllAttachedCards();
  if (cards.empty()) return true;
  if (!IsCard(*cards.front())) return false;
  const int suit = static_cast<int>(cards.front()->Suit) - 1;
  // A spot already noted means another foundation holds this suit, and going on would overwrite
  // its rank.
  if (state.foundationSpots[static_cast<std::size_t>(suit)] >= 0) return false;
  for (std::size_t k = 0; k < cards.size(); ++k) {
    // Card k must have rank k + 1 in the first card's suit; only then can the number of cards
    // stand for the highest rank home.
    if (CardOf(*cards[k]) != MakeCard(static_cast<int>(k) + 1, suit)) return false;
  }
  state.foundations[static_cast<std::size_t>(suit)] = static_cast<std::uint8_t>(cards.size());
  state.foundationSpots[static_cast<std::size_t>(suit)] = static_cast<std::int8_t>(spot);
  return true;
}

}  // namespace

std::optional<SolverState> TablePosition::Read(const TableSpots& tableSpots) {
  SolverState state;
  for (std::size_t i = 0; i < tableSpots.piles.size(); ++i) {
    if (!ReadPile(*tableSpots.piles[i], state.piles[i])) return std::nullopt;
  }
  for (std::size_t i = 0; i < tableSpots.foundations.size(); ++i) {
    if (!ReadFoundation(*tableSpots.foundations[i], static_cast<int>(i), state)) return std::nullopt;
  }
  const std::vector<Card*> waste = tableSpots.waste->GetAllAttachedCards();
  std::vector<Card*> stock = tableSpots.stock->GetAllAttachedCards();
  if (waste.size() + stock.size() > static_cast<std::size_t>(SolverState::TALON_CAPACITY))
    return std::nullopt;
  for (const Card* card : waste) {
    if (!IsCard(*card)) return std::nullopt;
    state.talon[state.talonCount++] = CardOf(*card);
  }
  // Has to be taken between the two loops, while talonCount covers the waste alone. With 3 waste
  // and 10 stock cards it stays 3 while talonCount goes on to 13, and talon[3] is the next card
  // drawn.
  state.wasteCount = state.talonCount;
  // The stock's top card is the next drawn.
  for (auto card = stock.rbegin(); card != stock.rend(); ++card) {
    if (!IsCard(**card)) return std::nullopt;
    state.talon[state.talonCount++] = CardOf(**card);
  }
  if (!state.IsWellFormed()) return std::nullopt;
  return state;
}

SolverResult TablePosition::Solve(const TableSpots& tableSpots, DrawMode drawMode, std::uint64_t nodeBudget) {
  const std::optional<SolverState> position = Read(tableSpots);
  if (!position) return {};
  return KlondikeSolver(drawMode, nodeBudget).Solve(*position);
}

}  // namespace game::solver
