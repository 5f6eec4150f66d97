#pragma once

#include <cstdint>

#include "game/solver/SolverState.h"

namespace game::solver {

// A position's identity in the search, 128 bits of hash over a canonical form of it. Positions that can be
// told apart but not by what they can still win share a form: the piles are taken as a set, since which
// column holds what never matters, and waste counts that taps alone lead to and back from are one, since
// each reaches the same stock cards. Two different forms sharing a key would need a 128-bit collision.
struct PositionKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  static PositionKey Of(const SolverState& state, int drawCount);
  // `context` tells apart searches of one table that may try different moves; 0 is the search of them all,
  // and leaves the key as it is.
  PositionKey WithContext(std::uint32_t context) const;
  bool IsEmpty() const { return high == 0 && low == 0; }
  bool operator==(const PositionKey&) const = default;
};

}  // namespace game::solver
