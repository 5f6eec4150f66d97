#pragma once

#include <cairo.h>

namespace assetgen {

// The interface's icons, white line drawings the game tints: the table's tools (tip, magic wand, undo,
// menu, auto-complete), play, settings, statistics, and the close and back controls. One square size,
// strokes of one weight, so that a row of them reads as one set.
class UiIconPainter {
 public:
  static constexpr int SIZE = 88;

  static void PaintTip(cairo_t* cr);
  static void PaintMagicWand(cairo_t* cr);
  static void PaintUndo(cairo_t* cr);
  static void PaintMenu(cairo_t* cr);
  static void PaintAutoComplete(cairo_t* cr);
  static void PaintPlay(cairo_t* cr);
  static void PaintSettings(cairo_t* cr);
  static void PaintStatistics(cairo_t* cr);
  static void PaintClose(cairo_t* cr);
  static void PaintBack(cairo_t* cr);
};

}  // namespace assetgen
