#pragma once

#include <cairo.h>

#include <string>

#include "tools/assetgen/art/FontLibrary.h"

namespace assetgen {

// The main screen's logo: "Velmora" in brass serif capitals and lower case, a brass rule holding the four
// suits on cream chips, and the game's word in the player's language in spaced-out capitals below. Every
// language's logo has the same size and the same layout, so the screen places any of them alike; a
// long word is narrowed to the rule's width rather than let out of the picture.
class LogoPainter {
 public:
  static constexpr int WIDTH = 900;
  static constexpr int HEIGHT = 420;

  static void Paint(cairo_t* cr, const FontLibrary& fonts, const std::string& word);
};

}  // namespace assetgen
