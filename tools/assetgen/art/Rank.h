#pragma once

#include <string>

namespace assetgen {

// Ranks are the numbers the game stores: 1 is the Ace, 11 to 13 the court cards.
inline constexpr int ACE = 1;
inline constexpr int JACK = 11;
inline constexpr int QUEEN = 12;
inline constexpr int KING = 13;

constexpr bool IsCourt(int rank) { return rank >= JACK; }

inline std::string IndexLabel(int rank) {
  switch (rank) {
    case ACE:
      return "A";
    case JACK:
      return "J";
    case QUEEN:
      return "Q";
    case KING:
      return "K";
    default:
      return std::to_string(rank);
  }
}

}  // namespace assetgen
