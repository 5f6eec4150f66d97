#pragma once

#include <cstdint>
#include <string>

namespace game::solver {

// A card in one byte: rank * 4 + suit, 0 for no card. Suits count from 0 in the game's own order (spades,
// hearts, clubs, diamonds), so a card's colour is its lowest bit, 0 black and 1 red, as the game colours
// them.
using SolverCard = std::uint8_t;

constexpr SolverCard NO_CARD = 0;
constexpr int SUITS = 4;
constexpr int RANKS = 13;
constexpr int KING = 13;

constexpr SolverCard MakeCard(int rank, int suit) { return static_cast<SolverCard>(rank * 4 + suit); }
constexpr int RankOf(SolverCard card) { return card >> 2; }
constexpr int SuitOf(SolverCard card) { return card & 3; }
constexpr int ColorOf(SolverCard card) { return card & 1; }

// The game's label of the card ("ACE SPADES"), as saved games and the log name it.
std::string CardLabel(SolverCard card);

}  // namespace game::solver
