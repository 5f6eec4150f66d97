#pragma once

#include <cairo.h>

#include <array>

namespace assetgen {

// The game's icon for desktops and launchers: two cards fanned on a rounded square of felt in a brass
// rim, the front one a heart, the one behind a spade. Drawn from one design at every size the desktop
// asks for, so that each is sharp rather than scaled.
class AppIconPainter {
 public:
  static constexpr std::array<int, 6> SIZES{48, 64, 128, 192, 256, 512};

  // On a transparent square canvas of `size` pixels.
  static void Paint(cairo_t* cr, int size);
};

}  // namespace assetgen
