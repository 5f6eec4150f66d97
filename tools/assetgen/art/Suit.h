#pragma once

#include <array>
#include <string_view>

namespace assetgen {

enum class Suit { SPADES, HEARTS, CLUBS, DIAMONDS };

inline constexpr std::array<Suit, 4> ALL_SUITS{Suit::SPADES, Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS};

constexpr bool IsRed(Suit suit) { return suit == Suit::HEARTS || suit == Suit::DIAMONDS; }

// The suit's part of a face's file name, as the game looks it up.
constexpr std::string_view FileName(Suit suit) {
  constexpr std::array<std::string_view, 4> NAMES{"spades", "hearts", "clubs", "diamonds"};
  return NAMES[static_cast<int>(suit)];
}

}  // namespace assetgen
