/*
 * Shapes a line of text into positioned glyphs and later appends their outlines to a path, centred
 * on the ink. The constructor sizes the font, shapes, spaces and then measures, in that order,
 * because the ink box must include the spacing. Drawing only reads those stored results, so one
 * object can serve several contexts.
 */
#include "tools/assetgen/art/DisplayLettering.h"

#include <algorithm>
#include <limits>

#include "tools/assetgen/AssetError.h"

namespace assetgen {

namespace {

// The ink height of an "H" at a probe size gives the scale: if it measures 70 at size 100, a cap
// height of 35 needs size 50. One probe is enough because unhinted outlines grow in proportion.
cairo_scaled_font_t* FontAtCapHeight(cairo_font_face_t* face, double capHeight) {
  // Unhinted outlines at exact sizes, as everywhere in the art: hinting would snap to this machine's grid.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  constexpr double PROBE_SIZE = 100;
  cairo_matrix_t probeSize;
  cairo_matrix_init_scale(&probeSize, PROBE_SIZE, PROBE_SIZE);
  cairo_scaled_font_t* probe = cairo_scaled_font_create(face, &probeSize, &identity, options);
  cairo_text_extents_t capital;
  cairo_scaled_font_text_extents(probe, "H", &capital);
  cairo_scaled_font_destroy(probe);
  const double size = PROBE_SIZE * capHeight / capital.height;
  cairo_matrix_t fontSize;
  cairo_matrix_init_scale(&fontSize, size, size);
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &fontSize, &identity, options);
  cairo_font_options_destroy(options);
  return font;
}

}  // namespace

DisplayLettering::DisplayLettering(cairo_font_face_t* face, const std::string& utf8, double capHeight,
                                   double tracking)
    : font_(FontAtCapHeight(face, capHeight)) {
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(font_, 0, 0, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    // The destructor does not run when a constructor throws, so the font must be released here.
    cairo_scaled_font_destroy(font_);
    throw AssetError("cannot shape the lettering \"" + utf8 + "\"");
  }
  glyphs_.assign(glyphs, glyphs + count);
  cairo_glyph_free(glyphs);

  // Letter spacing goes between glyphs; the ink box is then taken from the spaced glyphs themselves.
  for (std::size_t i = 0; i < glyphs_.size(); ++i)
    glyphs_[i].x += static_cast<double>(i) * tracking * capHeight;
  double left = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  for (const cairo_glyph_t& glyph : glyphs_) {
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font_, &glyph, 1, &ink);
    // Glyphs without ink, such as spaces, do not widen the box; if no glyph has ink, `right` stays
    // below `left`.
    if (ink.width <= 0) continue;
    left = std::min(left, glyph.x + ink.x_bearing);
    right = std::max(right, glyph.x + ink.x_bearing + ink.width);
    inkTop_ = std::max(inkTop_, -ink.y_bearing);
    inkBottom_ = std::max(inkBottom_, ink.y_bearing + ink.height);
  }
  if (right < left) {
    cairo_scaled_font_destroy(font_);
    throw AssetError("the lettering \"" + utf8 + "\" has no ink");
  }
  inkLeft_ = left;
  inkWidth_ = right - left;
}

DisplayLettering::~DisplayLettering() { cairo_scaled_font_destroy(font_); }

void DisplayLettering::AppendCentred(cairo_t* cr, double centreX, double baseline, double maxWidth) const {
  const double squeeze = inkWidth_ > maxWidth ? maxWidth / inkWidth_ : 1.0;
  cairo_save(cr);
  // The last transform reaches the glyphs first: the ink's left edge goes to 0, is squeezed, then
  // moved. Ink 300 wide with a limit of 200 and centre 400 ends up spanning 300 to 500.
  cairo_translate(cr, centreX - inkWidth_ * squeeze / 2, baseline);
  cairo_scale(cr, squeeze, 1);
  cairo_translate(cr, -inkLeft_, 0);
  cairo_set_scaled_font(cr, font_);
  cairo_glyph_path(cr, glyphs_.data(), static_cast<int>(glyphs_.size()));
  // The current path is not part of the saved state, so the outlines survive this.
  cairo_restore(cr);
}

}  // namespace assetgen
