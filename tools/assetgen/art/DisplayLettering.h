#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

// One line of display lettering in any script the bundled faces cover (the logo's words come in Latin,
// Cyrillic and Greek letters). The text is shaped from UTF-8 into glyphs once, then spaced out by
// `tracking` cap heights between letters and narrowed to a width if it would run wider.
class DisplayLettering {
 public:
  DisplayLettering(cairo_font_face_t* face, const std::string& utf8, double capHeight, double tracking);
  ~DisplayLettering();
  DisplayLettering(const DisplayLettering&) = delete;
  DisplayLettering& operator=(const DisplayLettering&) = delete;

  // The ink's width at full size, before any narrowing.
  double InkWidth() const { return inkWidth_; }
  // Above the baseline, positive up: accents on capitals reach above the cap height.
  double InkTop() const { return inkTop_; }
  double InkBottom() const { return inkBottom_; }

  // Appends the outlines to `cr` with the baseline at `baseline` and the ink centred on `centreX`,
  // squeezed sideways when the line is wider than `maxWidth`. Any context will do, so that a glow's
  // mask can take the same letters.
  void AppendCentred(cairo_t* cr, double centreX, double baseline, double maxWidth) const;

 private:
  cairo_scaled_font_t* font_ = nullptr;
  std::vector<cairo_glyph_t> glyphs_;
  double inkLeft_ = 0;
  double inkWidth_ = 0;
  double inkTop_ = 0;
  double inkBottom_ = 0;
};

}  // namespace assetgen
