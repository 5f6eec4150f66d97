#pragma once

#include <span>
#include <string>

#include "game/settings/DrawMode.h"
#include "tests/scenario/ChosenGameSeed.h"

namespace scenario {

// What the player does in one move of a line.
enum class Step {
  // A click on the stock: a draw, or the waste taken back when the stock is empty.
  DRAW,
  // A card (with the cards lying on it) carried to another spot and let go there.
  DRAG,
  // A short click on a card, which sends it where the move finder says.
  TAP,
  // A card carried to a spot that does not take it: it flies back.
  ILLEGAL_DROP,
  // The undo button.
  UNDO,
  // Yes to the auto-complete offer, once the match makes it.
  AUTO_COMPLETE,
};

// One move and what it leads to. Cards are named as the game names them ("ACE SPADES"), spots by their object
// names ("Pile3", "Foundation1", "Waste", "Stock"); null where the step has none.
struct Move {
  Step step;
  // The card the player takes, or for a draw the card that ends on top of `to`.
  const char* card;
  // Where the card goes: the spot it is let go over, where a tap or a draw puts it, or for an illegal drop
  // the spot that refuses it.
  const char* to;
};

std::string Describe(const Move& move);

// A seeded match and the moves that win it.
struct WinningLine {
  int seed;
  game::DrawMode drawMode;
  std::span<const Move> moves;
};

// A line of draws, drags of single cards and of runs, drops on the foundations, taps, an illegal drop, an
// undo and the auto-complete to the win, with Vegas scoring off.
const WinningLine& TheWinningLine();

// While it lives, the match the app deals is the line's: its seed is chosen, and the app's store holds the
// settings with a tap moving a card, its draw mode and Vegas scoring off. Make it once the app is made, for
// the store, and before the app's first frame, which applies the settings and deals.
class WinningLineDeal {
 public:
  explicit WinningLineDeal(const WinningLine& line);
  WinningLineDeal(const WinningLineDeal&) = delete;
  WinningLineDeal& operator=(const WinningLineDeal&) = delete;

 private:
  ChosenGameSeed chosenSeed_;
};

}  // namespace scenario
