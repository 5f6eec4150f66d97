/*
 * Turns positions written as short text into solver states for the tests. PositionFrom cuts each
 * pile and the talon into words and hands every word but a pile's bar to CardFrom, which throws on
 * text that is no card. The at() calls stop a text with too many piles or cards instead of writing
 * past the end.
 */
#include "tests/game/solver/SolverPositions.h"

#include <stdexcept>
#include <string>

namespace game::solver::testing {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // The last word has no space after it, so find gives npos and the text's size takes its place.
    const std::size_t end = std::min(text.find(' '), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

}  // namespace

SolverCard CardFrom(std::string_view text) {
  constexpr std::string_view RANKS_TEXT = "A23456789TJQK";
  constexpr std::string_view SUITS_TEXT = "shcd";
  if (text.size() != 2 || RANKS_TEXT.find(text[0]) == std::string_view::npos ||
      SUITS_TEXT.find(text[1]) == std::string_view::npos)
    throw std::invalid_argument("no card: " + std::string(text));
  // The place in each text is the value: "Th" is found at 9 and 1, giving rank 10 and suit 1.
  return MakeCard(static_cast<int>(RANKS_TEXT.find(text[0])) + 1, static_cast<int>(SUITS_TEXT.find(text[1])));
}

SolverState PositionFrom(const std::vector<std::string_view>& piles, std::string_view talon,
                         std::array<int, SUITS> foundations, int wasteCount) {
  SolverState state;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    SolverPile& pile = state.piles.at(i);
    for (std::string_view word : Words(piles[i])) {
      if (word == "|") {
        // The bar adds no card, it only marks how many came before it: "Jh | Qh" ends with
        // faceDown 1 and count 2.
        pile.faceDown = pile.count;
      } else {
        pile.cards.at(pile.count++) = CardFrom(word);
      }
    }
  }
  for (std::string_view word : Words(talon)) state.talon.at(state.talonCount++) = CardFrom(word);
  state.wasteCount = static_cast<std::uint8_t>(wasteCount);
  for (std::size_t suit = 0; suit < foundations.size(); ++suit) {
    state.foundations[suit] = static_cast<std::uint8_t>(foundations[suit]);
    if (foundations[suit] > 0) state.foundationSpots[suit] = static_cast<std::int8_t>(suit);
  }
  return state;
}

}  // namespace game::solver::testing
