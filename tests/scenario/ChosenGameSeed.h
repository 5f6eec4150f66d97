#pragma once

#include "game/table/Deck.h"

namespace scenario {

// While it lives, the next deal uses this seed. The chosen seed is shared by the whole program, so it is put
// back when this ends: the next test must not deal this one.
class ChosenGameSeed {
 public:
  explicit ChosenGameSeed(int seed) : previous_(game::Deck::ChoosenGameSeed()) {
    game::Deck::SetChoosenGameSeed(seed);
  }
  ~ChosenGameSeed() { game::Deck::SetChoosenGameSeed(previous_); }
  ChosenGameSeed(const ChosenGameSeed&) = delete;
  ChosenGameSeed& operator=(const ChosenGameSeed&) = delete;

 private:
  int previous_;
};

}  // namespace scenario
