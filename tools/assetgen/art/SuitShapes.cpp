#include "tools/assetgen/art/SuitShapes.h"

#include <numbers>

namespace assetgen {

namespace {

// Each outline is designed in a box one unit tall centred on the origin, y down.

void AppendHeart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.09, 0.37, -0.52, 0.12, -0.52, -0.19);
  cairo_curve_to(cr, -0.52, -0.39, -0.38, -0.5, -0.25, -0.5);
  cairo_curve_to(cr, -0.12, -0.5, -0.03, -0.42, 0, -0.31);
  cairo_curve_to(cr, 0.03, -0.42, 0.12, -0.5, 0.25, -0.5);
  cairo_curve_to(cr, 0.38, -0.5, 0.52, -0.39, 0.52, -0.19);
  cairo_curve_to(cr, 0.52, 0.12, 0.09, 0.37, 0, 0.5);
  cairo_close_path(cr);
}

void AppendDiamond(cairo_t* cr) {
  // The sides bow in slightly, which keeps a large diamond from looking like a plain square on edge.
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.11, -0.31, 0.24, -0.15, 0.39, 0);
  cairo_curve_to(cr, 0.24, 0.15, 0.11, 0.31, 0, 0.5);
  cairo_curve_to(cr, -0.11, 0.31, -0.24, 0.15, -0.39, 0);
  cairo_curve_to(cr, -0.24, -0.15, -0.11, -0.31, 0, -0.5);
  cairo_close_path(cr);
}

void AppendSpade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.1, -0.35, 0.47, -0.15, 0.47, 0.1);
  cairo_curve_to(cr, 0.47, 0.27, 0.35, 0.37, 0.23, 0.37);
  cairo_curve_to(cr, 0.13, 0.37, 0.06, 0.32, 0.035, 0.25);
  cairo_curve_to(cr, 0.05, 0.37, 0.1, 0.45, 0.21, 0.5);
  cairo_line_to(cr, -0.21, 0.5);
  cairo_curve_to(cr, -0.1, 0.45, -0.05, 0.37, -0.035, 0.25);
  cairo_curve_to(cr, -0.06, 0.32, -0.13, 0.37, -0.23, 0.37);
  cairo_curve_to(cr, -0.35, 0.37, -0.47, 0.27, -0.47, 0.1);
  cairo_curve_to(cr, -0.47, -0.15, -0.1, -0.35, 0, -0.5);
  cairo_close_path(cr);
}

void AppendLobe(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

void AppendClub(cairo_t* cr) {
  // Three lobes, a small fill between them and a flared stem, all wound the same way so that the
  // nonzero rule fills their union.
  constexpr double LOBE = 0.235;
  AppendLobe(cr, 0, -0.5 + LOBE, LOBE);
  AppendLobe(cr, -0.255, 0.08, LOBE);
  AppendLobe(cr, 0.255, 0.08, LOBE);
  AppendLobe(cr, 0, 0.02, 0.16);
  cairo_move_to(cr, -0.045, 0.1);
  cairo_line_to(cr, 0.045, 0.1);
  cairo_curve_to(cr, 0.05, 0.32, 0.1, 0.44, 0.21, 0.5);
  cairo_line_to(cr, -0.21, 0.5);
  cairo_curve_to(cr, -0.1, 0.44, -0.05, 0.32, -0.045, 0.1);
  cairo_close_path(cr);
}

}  // namespace

void SuitShapes::Append(cairo_t* cr, Suit suit, double cx, double cy, double height) {
  AppendTurned(cr, suit, cx, cy, height, false);
}

void SuitShapes::AppendTurned(cairo_t* cr, Suit suit, double cx, double cy, double height, bool turned) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (turned) cairo_rotate(cr, std::numbers::pi);
  cairo_scale(cr, height, height);
  switch (suit) {
    case Suit::HEARTS:
      AppendHeart(cr);
      break;
    case Suit::DIAMONDS:
      AppendDiamond(cr);
      break;
    case Suit::SPADES:
      AppendSpade(cr);
      break;
    case Suit::CLUBS:
      AppendClub(cr);
      break;
  }
  cairo_restore(cr);
}

}  // namespace assetgen
