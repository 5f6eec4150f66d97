#pragma once

#include <string>

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/FontLibrary.h"
#include "tools/assetgen/art/Suit.h"

namespace assetgen {

enum class PaperFinish { CLEAN, AGED };
// ENGRAVED draws the court in line hatching over pale tints of its colours, like an old print.
enum class CourtPattern { GEOMETRIC, ZEBRA, ENGRAVED };
// CORNERS: the rank over its suit in the top-left corner, turned again at the bottom right.
// HEADLINE: one big rank and one big suit side by side across the top of the card, and nowhere else,
// for players who read the index from afar; the body of the card stands below them.
enum class IndexArrangement { CORNERS, HEADLINE };
enum class IndexFrame { NONE, CARTOUCHE };

// Everything that makes one face style differ from another; the painters take all their choices
// from here, so a new style is a new record rather than new drawing code.
struct FaceStyle {
  std::string name;

  FontId indexFont = FontId::SANS_BOLD;
  IndexArrangement indexArrangement = IndexArrangement::CORNERS;
  IndexFrame indexFrame = IndexFrame::NONE;
  double rankCapHeight = 0.165;  // in card heights
  double indexGlyphSpacing = 0.03;
  double indexWeight = 0;    // an outline stroked round the rank glyphs, in pixels, to embolden them
  double pipHeight = 0.108;  // in card heights

  Color paperTop;
  Color paperBottom;
  Color border;
  double borderWidth = 2.5;
  PaperFinish paper = PaperFinish::CLEAN;

  Color blackInk;
  Color redInk;
  Color gold;
  Color secondary;
  Color skin;
  Color courtPanel;
  CourtPattern courtPattern = CourtPattern::GEOMETRIC;

  const Color& Ink(Suit suit) const { return IsRed(suit) ? redInk : blackInk; }
};

}  // namespace assetgen
