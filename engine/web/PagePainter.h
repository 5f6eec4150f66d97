#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine::web {

// Straight 8-bit colour, as style sheets give it.
struct PageColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A rectangle of the page in its own pixels, y down from the top of the page.
struct PageBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Horizontal and vertical radius of each corner are taken as one: the page's boxes only ask for round ones.
struct CornerRadii {
  float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
  bool IsSquare() const { return topLeft <= 0 && topRight <= 0 && bottomRight <= 0 && bottomLeft <= 0; }
};

// Paints one horizontal band of a page into pixels: the band's top-left pixel shows the page point
// `origin`, so callers draw in page coordinates whichever band they fill.
class PagePainter {
 public:
  PagePainter(int width, int height, glm::ivec2 origin);
  PagePainter(const PagePainter&) = delete;
  PagePainter& operator=(const PagePainter&) = delete;
  ~PagePainter();

  int Width() const { return width_; }
  int Height() const { return height_; }

  void FillBox(const PageBox& box, PageColor color, const CornerRadii& radii = {});
  // The band between two outlines, the inner one inside the outer: a rounded border of one colour.
  void FillRing(const PageBox& outer, const CornerRadii& outerRadii, const PageBox& inner,
                const CornerRadii& innerRadii, PageColor color);
  void FillEllipse(const PageBox& box, PageColor color);
  void StrokeEllipse(const PageBox& box, PageColor color, float lineWidth);
  // A coverage mask (one byte per pixel, rows `pitch` bytes apart) painted in one colour at `topLeft`.
  void PaintMask(const std::uint8_t* coverage, int width, int height, int pitch, glm::ivec2 topLeft,
                 PageColor color);
  // Straight RGBA pixels scaled into the box.
  void DrawPicture(const engine::Image& picture, const PageBox& box);
  // Later drawing stays inside the box until the matching PopClip.
  void PushClip(const PageBox& box, const CornerRadii& radii = {});
  void PopClip();

  // The band as straight RGBA, top row first.
  engine::Image ToImage() const;

 private:
  void TraceBox(const PageBox& box, const CornerRadii& radii);
  void SetColor(PageColor color);

  int width_;
  int height_;
  glm::ivec2 origin_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  int clipDepth_ = 0;
};

}  // namespace engine::web
