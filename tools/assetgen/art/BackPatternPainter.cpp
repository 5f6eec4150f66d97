/*
 * Floods the area with the style's ground colour, then lays one pattern over it, picked by the
 * style. Each painter appends shapes to cairo's current path, sets a colour and fills or strokes;
 * the plain calls empty the path, the preserving ones keep it for another coat. Except in the
 * polygon field, whose grid fits the panel, the motifs run past the edges, so the caller's clip
 * has to trim them. Row and column indices go negative, so parity is tested against 0: in C++ -3 %
 * 2 is -1, not 1.
 */
#include "tools/assetgen/art/BackPatternPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/assetgen/art/DeterministicRandom.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

constexpr double PI = std::numbers::pi;

// Petals are ellipses centred half a radius out, so their tips reach 0.5 + 0.52 = 1.02 of the
// radius. The first starts at the angle `turn`, in radians.
void PaintFlower(cairo_t* cr, double cx, double cy, double radius, double turn, const Color& petals,
                 const Color& heart) {
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = turn + petal * 2 * PI / 5;
    cairo_save(cr);
    cairo_translate(cr, cx + 0.5 * radius * std::cos(angle), cy + 0.5 * radius * std::sin(angle));
    cairo_rotate(cr, angle);
    Shapes::Ellipse(cr, 0, 0, 0.52 * radius, 0.36 * radius);
    // Restoring brings back the transform but keeps the path, so all five petals gather in it and
    // are filled together.
    cairo_restore(cr);
  }
  petals.Use(cr);
  cairo_fill(cr);
  Shapes::Ellipse(cr, cx, cy, 0.24 * radius, 0.24 * radius);
  heart.Use(cr);
  cairo_fill(cr);
}

}  // namespace

// The style is kept by reference and must outlive the painter.
BackPatternPainter::BackPatternPainter(const CardBackStyle& style, double width, double height)
    : style_(style), width_(width), height_(height) {}

void BackPatternPainter::Paint(cairo_t* cr) const {
  style_.ground.Use(cr);
  // This covers everything inside the current clip, not just width by height.
  cairo_paint(cr);
  switch (style_.pattern) {
    case BackPattern::LATTICE:
      PaintLattice(cr);
      break;
    case BackPattern::ARGYLE:
      PaintArgyle(cr);
      break;
    case BackPattern::WAVES:
      PaintWaves(cr);
      break;
    case BackPattern::SCALLOPS:
      PaintScallops(cr);
      break;
    case BackPattern::FLOWERS:
      PaintFlowers(cr);
      break;
    case BackPattern::POLYGONS:
      PaintPolygons(cr);
      break;
    case BackPattern::GUILLOCHE:
      PaintGuilloche(cr);
      break;
  }
}

void BackPatternPainter::PaintLattice(cairo_t* cr) const {
  // Diagonal trellis with a jewel at every crossing and a bead in every cell. The lines x - y and
  // x + y step by CELL, so crossings and cell centres alternate on a grid of half that step.
  constexpr double CELL = 34;
  const double cx = width_ / 2;
  const double cy = height_ / 2;
  const int reach = static_cast<int>((width_ + height_) / CELL) + 2;
  for (int i = -reach; i <= reach; ++i) {
    const double offset = i * CELL;
    // Both lines pass through (cx + offset, cy) at 45 degrees, one falling to the right and one to
    // the left, and extend a full panel height above and below the centre.
    cairo_move_to(cr, cx + offset - height_, cy - height_);
    cairo_line_to(cr, cx + offset + height_, cy + height_);
    cairo_move_to(cr, cx + offset + height_, cy - height_);
    cairo_line_to(cr, cx + offset - height_, cy + height_);
  }
  style_.light.Use(cr);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The grid below steps by half a CELL, so width / CELL columns on each side reach the panel's
  // edge, and the extra 2 carry it one CELL beyond.
  const int columns = static_cast<int>(width_ / CELL) + 2;
  const int rows = static_cast<int>(height_ / CELL) + 2;
  for (int b = -rows; b <= rows; ++b) {
    for (int a = -columns; a <= columns; ++a) {
      const double x = cx + a * CELL / 2;
      const double y = cy + b * CELL / 2;
      // Falling line i and rising line j meet at a = i + j, b = j - i, whose sum 2j is even. So
      // (1, 1) is a crossing and gets a diamond, while (1, 0) is the middle of a cell and gets a
      // bead.
      if ((a + b) % 2 == 0) {
        Shapes::Diamond(cr, x, y, 4.5, 4.5);
      } else {
        Shapes::Ellipse(cr, x, y, 2.8, 2.8);
      }
    }
  }
  style_.accent.Use(cr);
  cairo_fill(cr);
}

void BackPatternPainter::PaintArgyle(cairo_t* cr) const {
  constexpr double HALF_W = 27;
  constexpr double HALF_H = 38;
  const double cx = width_ / 2;
  const double cy = height_ / 2;
  const int columns = static_cast<int>(width_ / HALF_W / 2) + 2;
  const int rows = static_cast<int>(height_ / HALF_H / 2) + 2;
  for (int row = -rows; row <= rows; ++row) {
    for (int column = -columns; column <= columns; ++column) {
      // The diamonds tile the panel; every other one along each diagonal is lit.
      if (row % 2 != 0 || column % 2 != 0) continue;
      // With only even rows and columns left, centres are 54 apart across and 76 down, so lit
      // diamonds touch at their tips. The ground showing between them forms diamonds of the same
      // size.
      Shapes::Diamond(cr, cx + column * HALF_W, cy + row * HALF_H, HALF_W, HALF_H);
    }
  }
  style_.light.Use(cr);
  cairo_fill(cr);
  // Fine stitched lines through the diamonds' centres.
  for (int k = -2 * columns; k <= 2 * columns; ++k) {
    // At the panel's middle height the lines stand 27, 81, 135 and so on either side of the
    // centre. Each moves 27 across for 38 down, the slope of the diamonds' sides.
    const double x = cx + k * HALF_W * 2 + HALF_W;
    cairo_move_to(cr, x - HALF_W * 2 * rows, cy - HALF_H * 2 * rows);
    cairo_line_to(cr, x + HALF_W * 2 * rows, cy + HALF_H * 2 * rows);
    cairo_move_to(cr, x + HALF_W * 2 * rows, cy - HALF_H * 2 * rows);
    cairo_line_to(cr, x - HALF_W * 2 * rows, cy + HALF_H * 2 * rows);
  }
  const double dashes[] = {7, 5};
  cairo_set_dash(cr, dashes, 2, 0);
  style_.accent.WithAlpha(0.8).Use(cr);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Dashes belong to cairo's state, not to the path, so they are switched off or later strokes on
  // this context would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void BackPatternPainter::PaintWaves(cairo_t* cr) const {
  // Bands between sine curves, alternately lit, that mirror about the panel's centre.
  constexpr double BAND = 34;
  const double cy = height_ / 2;
  const int bands = static_cast<int>(height_ / BAND / 2) + 2;
  const auto wave = [&](double x, int band) {
    const double phase = band * 0.9;
    // Each curve swings 11 either way over a wavelength of 150, and the phase shifts it by 0.9
    // radians from the one above.
    return cy + band * BAND + 11 * std::sin((x - width_ / 2) * 2 * PI / 150 + phase);
  };
  for (int band = -bands; band < bands; ++band) {
    cairo_new_sub_path(cr);
    // Points run from 4 before the panel to beyond its right edge, so the curve's ends are out of
    // sight. The way back follows the next curve raised by 15.3, which leaves a strip of bare
    // ground between bands. A band averages 18.7 thick; neighbouring curves differ by at most
    // about 9.6 in swing, so its edges do not cross.
    for (double x = -4; x <= width_ + 4; x += 4) cairo_line_to(cr, x, wave(x, band));
    for (double x = width_ + 4; x >= -4; x -= 4) cairo_line_to(cr, x, wave(x, band + 1) - BAND * 0.45);
    cairo_close_path(cr);
    style_.light.WithAlpha(band % 2 == 0 ? 0.55 : 0.3).Use(cr);
    cairo_fill(cr);
    // The fill emptied the path, so the first line_to merely sets the starting point. Only the
    // upper curve is outlined.
    for (double x = -4; x <= width_ + 4; x += 4) cairo_line_to(cr, x, wave(x, band));
    style_.accent.WithAlpha(0.7).Use(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

void BackPatternPainter::PaintScallops(cairo_t* cr) const {
  // Art deco fans: overlapping rows of semicircles, each with rings inside, outlined in gold.
  constexpr double RADIUS = 30;
  const double cx = width_ / 2;
  const int rows = static_cast<int>(height_ / RADIUS) + 3;
  const int columns = static_cast<int>(width_ / RADIUS / 2) + 2;
  for (int row = -1; row < rows; ++row) {
    const double y = row * RADIUS;
    // Odd rows move half a fan sideways, which puts the top of each fan under the point where two
    // fans of the row above meet.
    const double shift = (row % 2 == 0) ? 0 : RADIUS;
    for (int column = -columns; column <= columns; ++column) {
      const double x = cx + column * RADIUS * 2 + shift;
      cairo_new_sub_path(cr);
      // Cairo's y axis points down, so the arc from PI to 2 PI is the upper half: a dome rising
      // from y to the baseline of the row above, 30 higher.
      cairo_arc(cr, x, y, RADIUS, PI, 2 * PI);
      cairo_close_path(cr);
      (row % 2 == 0 ? style_.ground : style_.light).Use(cr);
      cairo_fill_preserve(cr);
      style_.accent.Use(cr);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      for (const double ring : {0.7, 0.42}) {
        cairo_new_sub_path(cr);
        // The rings have radii 21 and 12.6. They are left open, so no line is drawn along the base
        // as it is for the fan itself.
        cairo_arc(cr, x, y, RADIUS * ring, PI, 2 * PI);
        style_.accent.WithAlpha(0.6).Use(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
    }
  }
}

void BackPatternPainter::PaintFlowers(cairo_t* cr) const {
  constexpr double STEP_X = 64;
  constexpr double STEP_Y = 56;
  const double cx = width_ / 2;
  const double cy = height_ / 2;
  const int columns = static_cast<int>(width_ / STEP_X / 2) + 2;
  const int rows = static_cast<int>(height_ / STEP_Y / 2) + 2;
  const Color leaf = style_.ground.MixedWith(Color::FromHex(0x9fd9b3), 0.45);
  for (int row = -rows; row <= rows; ++row) {
    for (int column = -columns; column <= columns; ++column) {
      const double x = cx + column * STEP_X + (row % 2 == 0 ? 0 : STEP_X / 2);
      const double y = cy + row * STEP_Y;
      for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The leaves sit on opposite sides of the flower. The direction (17, 9) is about 0.49
        // radians, so a turn of 0.5 points both along the line through its centre. Their inner
        // ends come within about 9 of it and the petals reach about 16, so the leaves must be
        // painted first.
        cairo_translate(cr, x + side * 17, y + side * 9);
        cairo_rotate(cr, 0.5);
        Shapes::Ellipse(cr, 0, 0, 10, 4.5);
        cairo_restore(cr);
      }
      leaf.Use(cr);
      cairo_fill(cr);
      // Colour and turn alternate together along each row.
      const bool white = (row + column) % 2 == 0;
      PaintFlower(cr, x, y, 16, white ? 0.3 : -0.3, white ? style_.margin : style_.light, style_.accent);
      // The bead lies halfway to the flower down and to the right: that one is 32 across and 56
      // down in even and odd rows alike.
      Shapes::Ellipse(cr, x + STEP_X / 4, y + STEP_Y / 2, 2.5, 2.5);
      style_.light.WithAlpha(0.8).Use(cr);
      cairo_fill(cr);
    }
  }
}

void BackPatternPainter::PaintPolygons(cairo_t* cr) const {
  // A low-poly field: a jittered grid split into triangles, brightest at the centre. Built to
  // read the same after a half turn: the lower half is the upper half turned about the centre.
  constexpr int COLUMNS = 7;
  constexpr int ROWS = 10;
  const double cellW = width_ / COLUMNS;
  const double cellH = height_ / ROWS;
  // A fixed seed, and numbers drawn in a fixed order, give the same field on every run.
  DeterministicRandom random(0x9017);
  std::vector<double> jitterX((COLUMNS + 1) * (ROWS + 1));
  std::vector<double> jitterY(jitterX.size());
  for (int row = 0; row <= ROWS; ++row) {
    for (int column = 0; column <= COLUMNS; ++column) {
      const int index = row * (COLUMNS + 1) + column;
      // Indices run from 0 to 87 and a point's opposite is 87 minus its own, so 10 pairs with 77.
      // Once `mirror` is the smaller, its offset is already known, and negating it puts this point
      // exactly opposite.
      const int mirror = (ROWS - row) * (COLUMNS + 1) + (COLUMNS - column);
      if (mirror < index) {
        jitterX[index] = -jitterX[mirror];
        jitterY[index] = -jitterY[mirror];
        continue;
      }
      // Border points stay put, so the outer triangles end exactly on the panel's edges.
      const bool edge = row == 0 || row == ROWS || column == 0 || column == COLUMNS;
      // With at most 0.32 of a cell each way, two neighbours in a row stay at least 0.36 of a cell
      // width apart.
      jitterX[index] = edge ? 0 : random.Between(-0.32, 0.32) * cellW;
      jitterY[index] = edge ? 0 : random.Between(-0.32, 0.32) * cellH;
      if (mirror == index) jitterX[index] = jitterY[index] = 0;
    }
  }
  const auto point = [&](int column, int row) {
    const int index = row * (COLUMNS + 1) + column;
    return std::pair{column * cellW + jitterX[index], row * cellH + jitterY[index]};
  };
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      const auto a = point(column, row);
      const auto b = point(column + 1, row);
      const auto c = point(column + 1, row + 1);
      const auto d = point(column, row + 1);
      const bool flip = (row + column) % 2 == 0;
      // The cell is cut from a to c when `flip` is set and from b to d otherwise, so the cuts
      // alternate like a chessboard instead of all leaning one way.
      const std::pair<double, double> triangles[2][3] = {{a, b, flip ? c : d}, {flip ? a : b, c, d}};
      for (const auto& triangle : triangles) {
        const double mx = (triangle[0].first + triangle[1].first + triangle[2].first) / 3;
        const double my = (triangle[0].second + triangle[1].second + triangle[2].second) / 3;
        // Brightness falls off from the centre, with a per-facet tint that depends on position only.
        const double distance = std::hypot((mx - width_ / 2) / width_, (my - height_ / 2) / height_);
        const double facet =
            0.5 + 0.5 * std::sin(mx * 0.071 + my * 0.053) * std::cos(mx * 0.037 - my * 0.029);
        // `facet` lies between 0 and 1. At the centre the sum is 0.75 to 1.1, cut to 1; at a
        // corner, where the distance is about 0.71, it is at most about 0.18 and is often cut to
        // 0.
        const double light = std::clamp(0.75 - 1.3 * distance + 0.35 * facet, 0.0, 1.0);
        cairo_move_to(cr, triangle[0].first, triangle[0].second);
        cairo_line_to(cr, triangle[1].first, triangle[1].second);
        cairo_line_to(cr, triangle[2].first, triangle[2].second);
        cairo_close_path(cr);
        style_.ground.MixedWith(style_.light, light).Use(cr);
        cairo_fill_preserve(cr);
        style_.light.MixedWith(style_.accent, 0.5).WithAlpha(0.35).Use(cr);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
      }
    }
  }
}

void BackPatternPainter::PaintGuilloche(cairo_t* cr) const {
  // Engraved rosettes: rings of circles round a common centre, the way banknotes are engraved.
  const auto rosette = [&](double cx, double cy, double ring, double radius, int circles) {
    for (int i = 0; i < circles; ++i) {
      const double angle = i * 2 * PI / circles;
      // Without a new subpath, cairo would join each circle to the previous one with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + ring * std::cos(angle), cy + ring * std::sin(angle), radius, 0, 2 * PI);
    }
  };
  constexpr double STEP = 76;
  const int columns = static_cast<int>(width_ / STEP / 2) + 1;
  const int rows = static_cast<int>(height_ / STEP / 2) + 1;
  for (int row = -rows; row <= rows; ++row) {
    for (int column = -columns; column <= columns; ++column) {
      // Each small rosette reaches 14 + 22 = 36 from its centre, so neighbours 76 apart leave a
      // gap of 4.
      rosette(width_ / 2 + column * STEP + (row % 2 == 0 ? 0 : STEP / 2), height_ / 2 + row * STEP, 14, 22,
              12);
    }
  }
  style_.light.WithAlpha(0.35).Use(cr);
  cairo_set_line_width(cr, 1);
  // All the rosettes are stroked as one path, so the translucent colour is laid down once and does
  // not darken where circles cross.
  cairo_stroke(cr);

  const double size = std::min(width_, height_);
  // The circles' radius exceeds the ring's, so each one contains the centre and the fill below is
  // a solid medallion reaching 0.37 of the shorter side. It mutes the small rosettes before its
  // own lines are drawn.
  rosette(width_ / 2, height_ / 2, size * 0.17, size * 0.2, 36);
  style_.ground.WithAlpha(0.85).Use(cr);
  cairo_fill_preserve(cr);
  style_.light.Use(cr);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // The inner rosette reaches 0.17 of the shorter side and is only stroked, so the lines of the
  // large one show through it.
  rosette(width_ / 2, height_ / 2, size * 0.08, size * 0.09, 24);
  style_.accent.Use(cr);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

}  // namespace assetgen
