/*
 * Holds one scripted match as fixed data and sets up the app so that this match is the one dealt.
 * The moves form a chain: each names the card and spot expected at that moment, so changing one
 * can make those after it wrong. A caller takes the line, makes a WinningLineDeal from it to
 * choose the seed and store the settings, then plays the moves in order, with Describe giving the
 * text for any of them.
 */
#include "tests/scenario/WinningLine.h"

#include <array>

#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/Preferences.h"
#include "game/settings/StoredRecord.h"

namespace scenario {

namespace {

using enum Step;

// The shortest of some two thousand deals played greedily in both draw modes (the tip's move when there is
// one, else a draw) until the match offered to finish itself. Every third single card that a tap sends where
// the tip said is tapped; an illegal drop and an undo (of a waste card's move) were put in early on.
constexpr int SEED = 161;
// Belongs to the seed as much as the moves do: it decides which stock cards come to the top of the
// waste, and so which can be played.
constexpr game::DrawMode DRAW_MODE = game::DrawMode::THREE;

// The order carries the checks. EIGHT CLUBS is refused by Pile1 and then taken by Pile7; FOUR
// DIAMONDS goes to Pile1, is undone, and is dragged there again. A draw to "Stock" is the waste
// taken back: JACK DIAMONDS then lies on top of the stock, and the next draw of three ends on
// QUEEN HEARTS, as the first draw of the match did.
constexpr std::array MOVES{
    Move{DRAG, "ACE CLUBS", "Foundation1"},    Move{ILLEGAL_DROP, "EIGHT CLUBS", "Pile1"},
    Move{DRAG, "EIGHT CLUBS", "Pile7"},        Move{TAP, "ACE SPADES", "Foundation2"},
    Move{DRAW, "QUEEN HEARTS", "Waste"},       Move{DRAW, "FOUR DIAMONDS", "Waste"},
    Move{DRAG, "FOUR DIAMONDS", "Pile1"},      Move{UNDO, nullptr, nullptr},
    Move{DRAG, "FOUR DIAMONDS", "Pile1"},      Move{DRAW, "QUEEN SPADES", "Waste"},
    Move{DRAW, "SEVEN DIAMONDS", "Waste"},     Move{TAP, "SEVEN DIAMONDS", "Pile7"},
    Move{DRAG, "THREE SPADES", "Pile1"},       Move{DRAG, "TWO DIAMONDS", "Pile1"},
    Move{DRAG, "FIVE CLUBS", "Pile5"},         Move{DRAG, "SIX HEARTS", "Pile2"},
    Move{TAP, "KING HEARTS", "Pile1"},         Move{DRAG, "TWO CLUBS", "Foundation1"},
    Move{DRAG, "NINE SPADES", "Pile5"},        Move{TAP, "THREE CLUBS", "Foundation1"},
    Move{DRAW, "JACK CLUBS", "Waste"},         Move{DRAW, "QUEEN CLUBS", "Waste"},
    Move{DRAG, "QUEEN CLUBS", "Pile1"},        Move{DRAG, "JACK HEARTS", "Pile1"},
    Move{TAP, "TEN CLUBS", "Pile1"},           Move{DRAG, "NINE DIAMONDS", "Pile1"},
    Move{DRAG, "JACK CLUBS", "Pile7"},         Move{DRAG, "TEN HEARTS", "Pile7"},
    Move{DRAG, "KING CLUBS", "Pile5"},         Move{DRAG, "QUEEN DIAMONDS", "Pile5"},
    Move{DRAW, "FOUR SPADES", "Waste"},        Move{TAP, "FOUR SPADES", "Pile6"},
    Move{DRAG, "THREE HEARTS", "Pile6"},       Move{DRAG, "KING DIAMONDS", "Pile3"},
    Move{DRAG, "FIVE DIAMONDS", "Pile7"},      Move{DRAG, "SEVEN CLUBS", "Pile6"},
    Move{DRAG, "EIGHT DIAMONDS", "Pile5"},     Move{TAP, "FOUR CLUBS", "Foundation1"},
    Move{DRAG, "TWO SPADES", "Foundation2"},   Move{DRAG, "SIX CLUBS", "Pile1"},
    Move{DRAG, "ACE HEARTS", "Foundation3"},   Move{TAP, "TWO HEARTS", "Foundation3"},
    Move{DRAG, "THREE HEARTS", "Foundation3"}, Move{DRAG, "KING SPADES", "Pile6"},
    Move{DRAW, "SIX SPADES", "Waste"},         Move{DRAW, "JACK DIAMONDS", "Stock"},
    Move{DRAW, "QUEEN HEARTS", "Waste"},       Move{TAP, "QUEEN HEARTS", "Pile6"},
    Move{DRAW, "JACK SPADES", "Waste"},        Move{DRAG, "JACK SPADES", "Pile6"},
    Move{DRAG, "TEN DIAMONDS", "Pile6"},       Move{DRAW, "NINE CLUBS", "Waste"},
    Move{TAP, "NINE CLUBS", "Pile6"},          Move{DRAG, "QUEEN SPADES", "Pile3"},
    Move{DRAG, "ACE DIAMONDS", "Foundation4"}, Move{TAP, "TWO DIAMONDS", "Foundation4"},
    Move{DRAG, "THREE SPADES", "Foundation2"}, Move{DRAG, "FOUR SPADES", "Foundation2"},
    Move{TAP, "FIVE SPADES", "Foundation2"},   Move{DRAG, "EIGHT HEARTS", "Pile6"},
    Move{DRAG, "SEVEN SPADES", "Pile6"},       Move{TAP, "FOUR HEARTS", "Foundation3"},
    Move{DRAG, "SIX DIAMONDS", "Pile6"},       Move{DRAG, "FIVE HEARTS", "Foundation3"},
    Move{TAP, "JACK DIAMONDS", "Pile3"},       Move{DRAW, "SEVEN HEARTS", "Waste"},
    Move{DRAG, "SEVEN HEARTS", "Pile4"},       Move{DRAG, "TEN SPADES", "Pile3"},
    Move{TAP, "NINE HEARTS", "Pile3"},         Move{DRAG, "EIGHT SPADES", "Pile3"},
    Move{DRAW, "SIX SPADES", "Waste"},         Move{DRAG, "SIX SPADES", "Pile3"},
    Move{AUTO_COMPLETE, nullptr, nullptr},
};

// There is no default case, so a compiler can warn when a new Step has no name here; the last
// return serves values outside the enum.
const char* StepName(Step step) {
  switch (step) {
    case DRAW:
      return "draw";
    case DRAG:
      return "drag";
    case TAP:
      return "tap";
    case ILLEGAL_DROP:
      return "illegal drop";
    case UNDO:
      return "undo";
    case AUTO_COMPLETE:
      return "auto-complete";
  }
  return "unknown step";
}

}  // namespace

// Leaves out null parts, which must not reach the string's +. A draw reads "draw QUEEN HEARTS to
// Waste", an undo just "undo".
std::string Describe(const Move& move) {
  std::string text = StepName(move.step);
  if (move.card != nullptr) text += std::string(" ") + move.card;
  if (move.to != nullptr) text += std::string(" to ") + move.to;
  return text;
}

// Built at the first call and shared by all callers. Its span points into MOVES, which lives as
// long as the program, so a copy of the line stays valid too.
const WinningLine& TheWinningLine() {
  static const WinningLine line{SEED, DRAW_MODE, MOVES};
  return line;
}

// The seed is held by the member and so for this object's life, while the store is written once,
// here, and not put back. The configuration starts from its defaults, not from what the store
// held, so only the tap setting differs from them.
WinningLineDeal::WinningLineDeal(const WinningLine& line) : chosenSeed_(line.seed) {
  game::Configuration configuration;
  configuration.MoveByTouching = true;
  game::StoredRecord::Write(game::ConfigurationPreferences::CONFIGURATION, configuration);
  game::Preferences::SaveDrawMode(line.drawMode);
  game::Preferences::SaveVegasMode(false);
}

}  // namespace scenario
