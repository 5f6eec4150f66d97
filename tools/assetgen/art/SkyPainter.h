#pragma once

#include <cairo.h>

namespace assetgen {

// The main screen's sky behind the skyline, in neutral pictures the screen tints for its morning and night
// looks: the sky's gradient, the glow along the horizon, and the stars that show at night.
class SkyPainter {
 public:
  // The gradient only changes from top to bottom; the screen stretches it sideways.
  static constexpr int SKY_WIDTH = 32;
  static constexpr int SKY_HEIGHT = 1024;
  static constexpr int GLOW_WIDTH = 1080;
  static constexpr int GLOW_HEIGHT = 900;
  static constexpr int STARS_WIDTH = 1080;
  static constexpr int STARS_HEIGHT = 1200;

  // White at the horizon to a light grey overhead, so the tint shows at full strength low down and
  // deepens towards the top.
  static void PaintSky(cairo_t* cr);
  // White light rising from the bottom edge, strongest in the middle, fading out upwards and sideways.
  static void PaintGlow(cairo_t* cr);
  // A sparse field of small stars of a few sizes, thinning out towards the bottom where the glow and
  // the roofs take over.
  static void PaintStars(cairo_t* cr);
};

}  // namespace assetgen
