#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// Letters short labels (card indices, the foundation's "A") as outlines, sized by cap height rather
// than by font size, so that every typeface gives the same visible letter height.
class TextPainter {
 public:
  static constexpr double DESCENT_ALLOWANCE = 0.12;

  TextPainter(cairo_t* cr, cairo_font_face_t* face);

  // Appends `text` with its baseline at `baseline` and its ink centred on `centreX`. Glyphs are set by
  // their ink with `spacing` (in cap heights) between them, and the line is narrowed to `maxWidth`
  // when it would be wider, so that "10" fits the same column as the single letters. A label whose
  // ink reaches further below the baseline than `descentAllowance` cap heights (a J in most sans
  // faces) is shrunk until it does not, so the symbol under an index never collides with it.
  void AppendCentred(const std::string& text, double capHeight, double centreX, double baseline,
                     double maxWidth, double spacing = 0.06,
                     double descentAllowance = DESCENT_ALLOWANCE) const;

 private:
  struct Ink {
    double width;
    double top;     // above the baseline, positive up
    double bottom;  // below the baseline, positive down
  };
  Ink Measure(const std::string& text, double capHeight, double spacing) const;
  void UseFaceAtCapHeight(double capHeight) const;

  cairo_t* cr_;
  cairo_font_face_t* face_;
};

}  // namespace assetgen
