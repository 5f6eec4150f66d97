#pragma once

#include <cairo.h>

namespace assetgen {

// Brass touches of the match screen's HUD: the soft light behind the score, and the round badge that
// carries the magic wand's remaining uses (the game letters the number on it).
class HudAccentPainter {
 public:
  static constexpr int SCORE_GLOW_WIDTH = 320;
  static constexpr int SCORE_GLOW_HEIGHT = 160;
  // Drawn at twice its 52-pixel design size, so it stays crisp on large screens.
  static constexpr int BADGE_SIZE = 104;

  static void PaintScoreGlow(cairo_t* cr);
  static void PaintBadge(cairo_t* cr);
};

}  // namespace assetgen
