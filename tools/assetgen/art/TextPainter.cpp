/*
 * Turns a label into outlines on the current path, leaving the fill or stroke to the caller. It
 * measures at the requested cap height, shrinks for deep descenders, measures again, then places
 * each glyph by its ink. Text is taken one byte at a time, so it must be plain ASCII. The context
 * keeps the chosen font and size afterwards.
 */
#include "tools/assetgen/art/TextPainter.h"

#include <algorithm>

namespace assetgen {

namespace {

cairo_text_extents_t InkOf(cairo_t* cr, const std::string& glyph) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, glyph.c_str(), &extents);
  return extents;
}

}  // namespace

// Both pointers are stored without taking a reference, so they must outlive the painter.
TextPainter::TextPainter(cairo_t* cr, cairo_font_face_t* face) : cr_(cr), face_(face) {}

void TextPainter::UseFaceAtCapHeight(double capHeight) const {
  cairo_set_font_face(cr_, face_);
  // Unhinted outlines at exact sizes: hinting would snap the art to this machine's idea of a pixel grid.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);

  constexpr double PROBE_SIZE = 100;
  cairo_set_font_size(cr_, PROBE_SIZE);
  // Font size follows from the probe by proportion: an H 72 high at size 100 needs size 50 for a
  // cap height of 36.
  const double capAtProbe = InkOf(cr_, "H").height;
  cairo_set_font_size(cr_, PROBE_SIZE * capHeight / capAtProbe);
}

TextPainter::Ink TextPainter::Measure(const std::string& text, double capHeight, double spacing) const {
  UseFaceAtCapHeight(capHeight);
  Ink ink{0, 0, 0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const cairo_text_extents_t glyph = InkOf(cr_, text.substr(i, 1));
    if (i > 0) ink.width += spacing * capHeight;
    ink.width += glyph.width;
    ink.top = std::max(ink.top, -glyph.y_bearing);
    ink.bottom = std::max(ink.bottom, glyph.y_bearing + glyph.height);
  }
  return ink;
}

void TextPainter::AppendCentred(const std::string& text, double capHeight, double centreX, double baseline,
                                double maxWidth, double spacing, double descentAllowance) const {
  // A descender is reined in by shrinking the whole label about its top, which keeps its top in line.
  const Ink unscaled = Measure(text, capHeight, spacing);
  const double allowed = descentAllowance * capHeight;
  // With cap height 100, top 100, bottom 20 and 12 allowed, the factor is 112/120. The ink then
  // spans 112 in all, from the old top to exactly the allowed depth.
  const double shrink =
      unscaled.bottom > allowed ? (unscaled.top + allowed) / (unscaled.top + unscaled.bottom) : 1.0;
  const double size = capHeight * shrink;
  // Rescaling the spacing keeps the gap at its original width, matching the pen's advance below.
  // This call also leaves the font at the final size for the loop.
  const Ink ink = Measure(text, size, spacing * capHeight / size);
  const double squeeze = ink.width > maxWidth ? maxWidth / ink.width : 1.0;
  cairo_save(cr_);
  cairo_translate(cr_, centreX - ink.width * squeeze / 2, baseline - unscaled.top + ink.top);
  cairo_scale(cr_, squeeze, 1);
  double pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string glyph = text.substr(i, 1);
    const cairo_text_extents_t extents = InkOf(cr_, glyph);
    cairo_move_to(cr_, pen - extents.x_bearing, 0);
    cairo_text_path(cr_, glyph.c_str());
    pen += extents.width + spacing * capHeight;
  }
  // The appended path keeps its place; only the transform is undone.
  cairo_restore(cr_);
}

}  // namespace assetgen
