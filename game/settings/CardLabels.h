#pragma once

#include <string>
#include <vector>

namespace game {

// The names by which cards are stored, as Card::FormatCardLabel writes them ("ACE SPADES").
class CardLabels {
 public:
  // All 52, in the deck's canonical order: spades from ace to king, then hearts, clubs and diamonds.
  static const std::vector<std::string>& All();
};

}  // namespace game
