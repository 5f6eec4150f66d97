#pragma once

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/FaceStyle.h"

namespace assetgen {

// The colours of one court figure: the suit's ink leads, gold accents it, the secondary colour
// carries the robe's second fabric, and a dark outline holds every shape together at small sizes.
struct CourtPalette {
  Color primary;
  Color secondary;
  Color gold;
  Color skin;
  Color hair;
  Color outline;
  Color panel;
  Color paper;
  CourtPattern pattern;

  static CourtPalette For(const FaceStyle& style, Suit suit) {
    const Color& ink = style.Ink(suit);
    return {ink,
            style.secondary,
            style.gold,
            style.skin,
            style.secondary.MixedWith(style.blackInk, 0.55),
            style.blackInk.WithAlpha(0.9),
            style.courtPanel,
            style.paperTop,
            style.courtPattern};
  }
};

}  // namespace assetgen
