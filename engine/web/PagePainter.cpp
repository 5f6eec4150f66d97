/*
 * Draws page shapes, masks and pictures onto a Cairo surface that holds one band, then reads the
 * band back as an image. The constructor shifts the coordinate system by the band's origin, and
 * the drawing methods rely on that shift to accept page coordinates. Boxes are traced as paths
 * first and then filled or turned into clips. Colours arrive straight, are premultiplied on the
 * surface, and are made straight again on the way out.
 */
#include "engine/web/PagePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo.h>

namespace engine::web {

PagePainter::PagePainter(int width, int height, glm::ivec2 origin)
    : width_(std::max(1, width)), height_(std::max(1, height)), origin_(origin) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cairo_ = cairo_create(surface_);
  // With an origin of y 1000, page row 1000 lands on surface row 0.
  cairo_translate(cairo_, -origin_.x, -origin_.y);
}

PagePainter::~PagePainter() {
  cairo_destroy(cairo_);
  cairo_surface_destroy(surface_);
}

void PagePainter::SetColor(PageColor color) {
  cairo_set_source_rgba(cairo_, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

// Only adds an outline to the current path; the caller must fill it or clip with it, or it would
// join the next shape.
void PagePainter::TraceBox(const PageBox& box, const CornerRadii& radii) {
  const double x = box.x;
  const double y = box.y;
  const double w = box.width;
  const double h = box.height;
  if (radii.IsSquare()) {
    cairo_rectangle(cairo_, x, y, w, h);
    return;
  }
  // A radius never exceeds half the box, as a style sheet's oversized radius would fold the outline.
  const auto fit = [&](float r) { return std::clamp<double>(r, 0.0, std::min(w, h) * 0.5); };
  // In a box of 40 by 20, a radius of 30 becomes 10.
  const double tl = fit(radii.topLeft);
  const double tr = fit(radii.topRight);
  const double br = fit(radii.bottomRight);
  const double bl = fit(radii.bottomLeft);
  constexpr double quarter = std::numbers::pi / 2.0;
  // Without a new sub-path, Cairo would draw a line from the previous outline to the first arc.
  cairo_new_sub_path(cairo_);
  // With y pointing down, angles grow clockwise from the right. The arcs run from top right round
  // to top left, and Cairo adds the straight sides between them.
  cairo_arc(cairo_, x + w - tr, y + tr, tr, -quarter, 0.0);
  cairo_arc(cairo_, x + w - br, y + h - br, br, 0.0, quarter);
  cairo_arc(cairo_, x + bl, y + h - bl, bl, quarter, 2.0 * quarter);
  cairo_arc(cairo_, x + tl, y + tl, tl, 2.0 * quarter, 3.0 * quarter);
  cairo_close_path(cairo_);
}

void PagePainter::FillBox(const PageBox& box, PageColor color, const CornerRadii& radii) {
  if (box.IsEmpty() || color.a == 0) return;
  TraceBox(box, radii);
  SetColor(color);
  cairo_fill(cairo_);
}

void PagePainter::FillRing(const PageBox& outer, const CornerRadii& outerRadii, const PageBox& inner,
                           const CornerRadii& innerRadii, PageColor color) {
  if (outer.IsEmpty() || color.a == 0) return;
  TraceBox(outer, outerRadii);
  // An empty inner box leaves no hole, so the whole outer box is filled.
  if (!inner.IsEmpty()) TraceBox(inner, innerRadii);
  SetColor(color);
  // Both outlines run clockwise, so the winding rule would fill the hole as well. The rule stays
  // set on the context, hence the reset after the fill.
  cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cairo_);
  cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
}

void PagePainter::FillEllipse(const PageBox& box, PageColor color) {
  if (box.IsEmpty() || color.a == 0) return;
  cairo_save(cairo_);
  cairo_translate(cairo_, box.x + box.width * 0.5, box.y + box.height * 0.5);
  cairo_scale(cairo_, box.width * 0.5, box.height * 0.5);
  cairo_arc(cairo_, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
  // The path survives the restore, already shaped into an ellipse; only the scaling is dropped.
  cairo_restore(cairo_);
  SetColor(color);
  cairo_fill(cairo_);
}

void PagePainter::StrokeEllipse(const PageBox& box, PageColor color, float lineWidth) {
  if (box.IsEmpty() || color.a == 0) return;
  // Cairo centres a stroke on its path, so the path moves in by half the line: a box 10 wide with
  // a line of 2 gets a radius of 4, and the outer edge reaches 5.
  const double inset = lineWidth * 0.5;
  // The lower bound keeps the scale from reaching zero, which Cairo treats as an error that stops
  // all later drawing.
  const double rx = std::max(0.5, box.width * 0.5 - inset);
  const double ry = std::max(0.5, box.height * 0.5 - inset);
  cairo_save(cairo_);
  cairo_translate(cairo_, box.x + box.width * 0.5, box.y + box.height * 0.5);
  cairo_scale(cairo_, rx, ry);
  cairo_arc(cairo_, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
  // Restoring before the stroke keeps the line equally thick all round; under the scaling it would
  // stretch with the ellipse.
  cairo_restore(cairo_);
  SetColor(color);
  cairo_set_line_width(cairo_, lineWidth);
  cairo_stroke(cairo_);
}

void PagePainter::PaintMask(const std::uint8_t* coverage, int width, int height, int pitch,
                            glm::ivec2 topLeft, PageColor color) {
  if (coverage == nullptr || width <= 0 || height <= 0 || color.a == 0) return;
  // Cairo wants its own row stride for an alpha-only surface, so the rows are copied across.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(mask);
    unsigned char* rows = cairo_image_surface_get_data(mask);
    for (int row = 0; row < height; ++row) {
      // Source and target rows advance separately: for a width and pitch of 5, Cairo's stride is
      // 8, so row 2 is read from byte 10 and written at byte 16.
      std::copy_n(coverage + static_cast<std::ptrdiff_t>(row) * pitch, width,
                  rows + static_cast<std::ptrdiff_t>(row) * stride);
    }
    // Cairo must be told about pixels written directly, just as it is flushed before they are
    // touched.
    cairo_surface_mark_dirty(mask);
    SetColor(color);
    cairo_mask_surface(cairo_, mask, topLeft.x, topLeft.y);
  }
  cairo_surface_destroy(mask);
}

void PagePainter::DrawPicture(const engine::Image& picture, const PageBox& box) {
  if (!picture.IsWellFormed() || box.IsEmpty()) return;
  cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  if (cairo_surface_status(source) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(source);
    unsigned char* rows = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < picture.height; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
      const std::uint8_t* in = picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4;
      for (int x = 0; x < picture.width; ++x, in += 4) {
        // Cairo keeps its pixels premultiplied, one native-endian word each.
        const std::uint32_t a = in[3];
        // Red 255 at alpha 128 is stored as 128.
        const std::uint32_t r = in[0] * a / 255;
        const std::uint32_t g = in[1] * a / 255;
        const std::uint32_t b = in[2] * a / 255;
        out[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
    cairo_surface_mark_dirty(source);
    cairo_save(cairo_);
    // The clip is set in page units, before the scaling, and limits the paint call below to the
    // box.
    cairo_rectangle(cairo_, box.x, box.y, box.width, box.height);
    cairo_clip(cairo_);
    cairo_translate(cairo_, box.x, box.y);
    cairo_scale(cairo_, static_cast<double>(box.width) / picture.width,
                static_cast<double>(box.height) / picture.height);
    // Cairo fixes the source to the coordinate system in force at this call, so the shift and
    // scale must come first. The filter belongs to this source and must follow it.
    cairo_set_source_surface(cairo_, source, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_GOOD);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
  }
  cairo_surface_destroy(source);
}

// Clips nest by intersection, and each one saves the state that its pop brings back. A box of zero
// size is not skipped: it hides everything until then.
void PagePainter::PushClip(const PageBox& box, const CornerRadii& radii) {
  cairo_save(cairo_);
  TraceBox(box, radii);
  cairo_clip(cairo_);
  ++clipDepth_;
}

void PagePainter::PopClip() {
  // An unmatched pop would undo the band's own origin.
  if (clipDepth_ == 0) return;
  cairo_restore(cairo_);
  --clipDepth_;
}

engine::Image PagePainter::ToImage() const {
  // Pending drawing must reach the pixels before they are read.
  cairo_surface_flush(surface_);
  engine::Image image;
  image.width = width_;
  image.height = height_;
  image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const unsigned char* rows = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::uint8_t* out = image.rgba.data();
  for (int y = 0; y < height_; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x, out += 4) {
      const std::uint32_t pixel = in[x];
      const std::uint32_t a = pixel >> 24;
      // Undoes the premultiplying with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
      // 128. Zero alpha gives zero, avoiding the division, and the cap keeps the result within a
      // byte.
      const auto straight = [a](std::uint32_t channel) {
        return static_cast<std::uint8_t>(a == 0 ? 0
                                                : std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a));
      };
      out[0] = straight((pixel >> 16) & 0xFF);
      out[1] = straight((pixel >> 8) & 0xFF);
      out[2] = straight(pixel & 0xFF);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return image;
}

}  // namespace engine::web
