/*
 * Paints what surrounds a court figure: a textured ground, a divider with a suit medallion across
 * the middle, and a double frame. The three public steps share the rectangle from Inner, so
 * ground, divider and gold line meet along one edge. The ground belongs beneath the figure, while
 * the frame goes over the ground's clipped edge to cover it.
 */
#include "tools/assetgen/art/CourtPanelPainter.h"

#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/SuitShapes.h"
#include "tools/assetgen/art/ZebraStripes.h"

namespace assetgen {

namespace {

constexpr double FRAME_INSET = 5;
constexpr double PANEL_RADIUS = 12;

}  // namespace

CourtPanelPainter::CourtPanelPainter(const CourtPalette& palette, const Rectangle& panel)
    : palette_(palette), panel_(panel) {}

// The panel less 5 units on each side, so 200 by 300 becomes 190 by 290. The panel has to be
// larger than 10 both ways.
Rectangle CourtPanelPainter::Inner() const {
  return {panel_.x + FRAME_INSET, panel_.y + FRAME_INSET, panel_.width - 2 * FRAME_INSET,
          panel_.height - 2 * FRAME_INSET};
}

void CourtPanelPainter::AppendInnerOutline(cairo_t* cr) const {
  const Rectangle inner = Inner();
  Shapes::RoundedRectangle(cr, inner.x, inner.y, inner.width, inner.height, PANEL_RADIUS - FRAME_INSET / 2);
}

void CourtPanelPainter::PaintGround(cairo_t* cr, std::uint64_t seed) const {
  // The clip holds the paint and the patterns inside the rounded outline, and the restore lifts
  // both it and the shift of origin to the inner corner.
  cairo_save(cr);
  AppendInnerOutline(cr);
  cairo_clip(cr);
  palette_.panel.Use(cr);
  cairo_paint(cr);
  const Rectangle inner = Inner();
  cairo_translate(cr, inner.x, inner.y);
  if (palette_.pattern == CourtPattern::ZEBRA) {
    ZebraStripes::Append(cr, inner.width, inner.height, 11, 0.5, seed);
    palette_.outline.WithAlpha(0.16).Use(cr);
    cairo_fill(cr);
  } else if (palette_.pattern == CourtPattern::ENGRAVED) {
    // The ruled ground of an engraved plate: close level lines behind the figure.
    for (double y = 2; y < inner.height; y += 4) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, inner.width, y);
    }
    palette_.secondary.WithAlpha(0.2).Use(cr);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  } else {
    // A faint lattice in the second colour, dense enough to read as texture rather than lines.
    constexpr double CELL = 18;
    // Each line drifts sideways by 0.7 of the height, so the starts begin a full height to the
    // left to cover that edge too. One stroke for the whole lattice keeps the crossings from
    // turning darker.
    for (double d = -inner.height; d < inner.width + inner.height; d += CELL) {
      cairo_move_to(cr, d, 0);
      cairo_line_to(cr, d + inner.height * 0.7, inner.height);
      cairo_move_to(cr, d, inner.height);
      cairo_line_to(cr, d + inner.height * 0.7, 0);
    }
    palette_.secondary.WithAlpha(0.09).Use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void CourtPanelPainter::PaintDivider(cairo_t* cr, Suit suit) const {
  const Rectangle inner = Inner();
  const double cx = inner.x + inner.width / 2;
  const double cy = inner.y + inner.height / 2;
  cairo_rectangle(cr, inner.x, cy - 3.5, inner.width, 7);
  palette_.gold.Use(cr);
  cairo_fill_preserve(cr);
  palette_.outline.Use(cr);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);

  // For an inner width of 190 the radius is 20.9. The gold ring is 4 wide, so its outer edge lies
  // at radius + 2, where the second dark line runs with the colour and width still set.
  const double radius = inner.width * 0.11;
  Shapes::Ellipse(cr, cx, cy, radius, radius);
  palette_.paper.Use(cr);
  cairo_fill_preserve(cr);
  palette_.gold.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  palette_.outline.Use(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Shapes::Ellipse(cr, cx, cy, radius + 2, radius + 2);
  cairo_stroke(cr);

  SuitShapes::Append(cr, suit, cx, cy, radius * 1.05);
  palette_.primary.Use(cr);
  cairo_fill(cr);
}

void CourtPanelPainter::PaintFrame(cairo_t* cr) const {
  Shapes::RoundedRectangle(cr, panel_.x + 1.5, panel_.y + 1.5, panel_.width - 3, panel_.height - 3,
                           PANEL_RADIUS);
  palette_.secondary.Use(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  AppendInnerOutline(cr);
  palette_.gold.Use(cr);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (palette_.pattern == CourtPattern::ENGRAVED) PaintCornerRosettes(cr);
}

void CourtPanelPainter::PaintCornerRosettes(cairo_t* cr) const {
  // A four-petalled rosette over each corner of the frame, and a fine rule inside the gold one.
  const Rectangle inner = Inner();
  // Inset and radius both change by 3, so the fine rule's corners stay concentric with the gold
  // line's.
  Shapes::RoundedRectangle(cr, inner.x + 3, inner.y + 3, inner.width - 6, inner.height - 6,
                           PANEL_RADIUS - FRAME_INSET / 2 - 3);
  palette_.outline.WithAlpha(0.6).Use(cr);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  const double reach = 6.5;
  for (const double x : {panel_.x + reach, panel_.x + panel_.width - reach}) {
    for (const double y : {panel_.y + reach, panel_.y + panel_.height - reach}) {
      for (int petal = 0; petal < 4; ++petal) {
        // Petals go right, down, left, up. Offset and radius, 0.55 and 0.45 of the reach, add up
        // to the whole reach, so they just touch the panel's edge.
        const double dx = petal == 0 ? reach * 0.55 : petal == 2 ? -reach * 0.55 : 0;
        const double dy = petal == 1 ? reach * 0.55 : petal == 3 ? -reach * 0.55 : 0;
        Shapes::Ellipse(cr, x + dx, y + dy, reach * 0.45, reach * 0.45);
      }
      palette_.gold.Use(cr);
      cairo_fill_preserve(cr);
      palette_.outline.Use(cr);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      Shapes::Ellipse(cr, x, y, reach * 0.3, reach * 0.3);
      palette_.primary.Use(cr);
      cairo_fill(cr);
    }
  }
}

}  // namespace assetgen
