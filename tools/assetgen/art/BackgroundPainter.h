#pragma once

#include <cairo.h>

#include "tools/assetgen/art/BackgroundStyle.h"

namespace assetgen {

// Table backgrounds. The tile is uniform in tone and wraps without a seam, because the game repeats
// it across the table and darkens the edges itself; the preview is a small framed view of the tile
// with its own vignette, for the settings screen. The star field's tile is clear, because the game draws
// that sky itself behind the table; its preview is a still of that sky.
class BackgroundPainter {
 public:
  static constexpr int TILE_SIZE = 1024;
  static constexpr int PREVIEW_WIDTH = 256;
  static constexpr int PREVIEW_HEIGHT = 512;

  explicit BackgroundPainter(const BackgroundStyle& style);

  // Onto a TILE_SIZE x TILE_SIZE canvas.
  void PaintTile(cairo_t* cr) const;
  // Onto a PREVIEW_WIDTH x PREVIEW_HEIGHT canvas, from the finished tile.
  void PaintPreview(cairo_t* cr, cairo_surface_t* tile) const;

 private:
  void PaintFelt(cairo_t* cr) const;
  void PaintLeather(cairo_t* cr) const;
  static void PaintStarField(cairo_t* cr);
  void PaintFibres(cairo_t* cr) const;
  void PaintSkyPreview(cairo_t* cr) const;
  void PaintPreviewStars(cairo_t* cr) const;

  const BackgroundStyle& style_;
};

}  // namespace assetgen
