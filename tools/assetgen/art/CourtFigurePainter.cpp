/*
 * Builds half a court figure from flat cairo shapes laid back to front, so that whatever is
 * painted later covers what came before. PaintUpperHalf sets that order and picks the parts by
 * rank. X and Y turn fractions of the half box into user units with Y pointing up, so a positive
 * height is written -Y(0.1) or Y(-0.1), while bare numbers such as stroke widths stay in user
 * units. The part painters append a path and pass it to Fill, Outline or FillAndOutline, or stroke
 * and fill it themselves, and colour and line settings stay behind on the shared context.
 */
#include "tools/assetgen/art/CourtFigurePainter.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "tools/assetgen/art/EngravedFill.h"
#include "tools/assetgen/art/Rank.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/SuitShapes.h"
#include "tools/assetgen/art/ZebraStripes.h"

namespace assetgen {

namespace {

constexpr double PI = std::numbers::pi;
// Fraction of the half height by which the figure is lowered. The robe's lower edge at -0.05 ends
// up at -0.13, well past the origin where the two halves meet.
constexpr double FIGURE_DROP = 0.08;
// This height lies within the neck, which spans 0.585 to 0.465, so scaling about it makes the head
// grow upwards while the chin stays on the collar: the chin at 0.54 moves just to 0.538.
constexpr double HEAD_PIVOT = 0.56;
constexpr double HEAD_SCALE = 1.12;
// The staffs are held in front of the robe, between the head and the panel's edge.
constexpr double SCEPTRE_X = 0.62;
constexpr double SPEAR_X = -0.64;

}  // namespace

// The palette is copied into the painter, so the caller's own may go out of scope. The two half
// sizes scale the fractions used by the part painters.
CourtFigurePainter::CourtFigurePainter(const CourtPalette& palette, double halfWidth, double halfHeight)
    : palette_(palette), halfWidth_(halfWidth), halfHeight_(halfHeight) {}

// Strokes and consumes the current path. The round join and cap stay set on the context
// afterwards, so code that needs sharp corners or flat ends has to set them again, as PaintYoke
// does.
void CourtFigurePainter::Outline(cairo_t* cr, double width) const {
  palette_.outline.Use(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Fills without an edge, for areas that are outlined later or not at all. The engraved style swaps
// the flat colour for hatching against the paper colour.
void CourtFigurePainter::Fill(cairo_t* cr, const Color& fill) const {
  if (palette_.pattern == CourtPattern::ENGRAVED) {
    EngravedFill::Paint(cr, fill, palette_.paper);
    return;
  }
  fill.Use(cr);
  cairo_fill(cr);
}

void CourtFigurePainter::FillAndOutline(cairo_t* cr, const Color& fill, double width) const {
  if (palette_.pattern == CourtPattern::ENGRAVED) {
    // The engraved fill does not hand the path back for stroking, so a copy is taken first and
    // appended again for Outline. The copy belongs to this method and has to be destroyed here.
    cairo_path_t* shape = cairo_copy_path(cr);
    EngravedFill::Paint(cr, fill, palette_.paper);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
  } else {
    fill.Use(cr);
    cairo_fill_preserve(cr);
  }
  Outline(cr, width);
}

void CourtFigurePainter::PaintUpperHalf(cairo_t* cr, Suit suit, int rank) const {
  // The figure stands a little low so that its robe runs under the divider and the head can be drawn
  // larger than the body's proportions would give: heads are what tells the figures apart.
  cairo_save(cr);
  cairo_translate(cr, 0, -Y(FIGURE_DROP));
  // Long hair goes down before the robe, which then hides its lower ends behind the shoulders. It
  // needs the same enlargement as the head painted further down, or the two would not line up.
  WithEnlargedHead(cr, [&] {
    if (rank == QUEEN) PaintLongHair(cr);
  });
  PaintRobe(cr, rank);
  if (rank == KING) PaintSceptre(cr);
  if (rank == JACK) PaintSpear(cr);
  WithEnlargedHead(cr, [&] {
    PaintHead(cr, rank);
    if (rank == KING) PaintCrown(cr);
    if (rank == QUEEN) PaintTiara(cr);
    if (rank == JACK) PaintCap(cr);
  });
  // Hands come after the staffs so that the fingers close over them, and after the head so that
  // nothing of it covers them. The King's and Jack's hands reuse the x of their staff to stay
  // centred on it.
  if (rank == QUEEN) PaintFlower(cr);
  if (rank == KING) PaintHand(cr, SCEPTRE_X, 0.3);
  if (rank == JACK) PaintHand(cr, SPEAR_X, 0.34);
  cairo_restore(cr);
  // Painted after the restore, so the emblem is not lowered with the figure and its position
  // counts from the undropped box.
  PaintEmblem(cr, suit, rank);
}

void CourtFigurePainter::WithEnlargedHead(cairo_t* cr, const std::function<void()>& paint) const {
  cairo_save(cr);
  cairo_translate(cr, 0, Y(HEAD_PIVOT));
  cairo_scale(cr, HEAD_SCALE, HEAD_SCALE);
  cairo_translate(cr, 0, -Y(HEAD_PIVOT));
  paint();
  cairo_restore(cr);
}

void CourtFigurePainter::PaintLongHair(cairo_t* cr) const {
  cairo_move_to(cr, X(0), Y(0.835));
  cairo_curve_to(cr, X(-0.36), Y(0.84), X(-0.46), Y(0.74), X(-0.45), Y(0.62));
  cairo_curve_to(cr, X(-0.44), Y(0.53), X(-0.5), Y(0.47), X(-0.56), Y(0.43));
  cairo_line_to(cr, X(0.56), Y(0.43));
  cairo_curve_to(cr, X(0.5), Y(0.47), X(0.44), Y(0.53), X(0.45), Y(0.62));
  cairo_curve_to(cr, X(0.46), Y(0.74), X(0.36), Y(0.84), X(0), Y(0.835));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.hair);
}

// Appends the outline without painting it, because PaintRobe needs the same shape three times: to
// fill, to clip and to stroke. Fill, clip and stroke each use up the path, hence the repeated
// calls.
void CourtFigurePainter::AppendRobe(cairo_t* cr) const {
  cairo_move_to(cr, X(-0.98), Y(-0.05));
  cairo_line_to(cr, X(-0.98), Y(0.3));
  cairo_curve_to(cr, X(-0.98), Y(0.41), X(-0.84), Y(0.465), X(-0.62), Y(0.475));
  cairo_line_to(cr, X(-0.22), Y(0.505));
  cairo_line_to(cr, X(0.22), Y(0.505));
  cairo_line_to(cr, X(0.62), Y(0.475));
  cairo_curve_to(cr, X(0.84), Y(0.465), X(0.98), Y(0.41), X(0.98), Y(0.3));
  cairo_line_to(cr, X(0.98), Y(-0.05));
  cairo_close_path(cr);
}

void CourtFigurePainter::PaintRobe(cairo_t* cr, int rank) const {
  // The neck goes first so the collar can overlap it.
  cairo_rectangle(cr, X(-0.11), Y(0.585), X(0.22), Y(-0.12));
  FillAndOutline(cr, palette_.skin);

  const bool striped = palette_.pattern == CourtPattern::ZEBRA;
  AppendRobe(cr);
  Fill(cr, striped ? palette_.paper : palette_.primary);

  // From here to the matching restore everything is clipped to the robe, so sleeves, pattern,
  // placket and yoke may overshoot its edge.
  cairo_save(cr);
  AppendRobe(cr);
  cairo_clip(cr);
  if (striped) {
    // The striped styles wear the stripes: bold bands in the suit's ink across a white robe.
    cairo_save(cr);
    // Moves the origin to the top left of the area to be striped. Two half widths across and 0.6
    // down covers the robe from 0.55 to -0.05. The rank is added to the seed, so the three figures
    // do not share one.
    cairo_translate(cr, X(-1), Y(0.55));
    ZebraStripes::Append(cr, X(2), -Y(0.6), 9, -0.35, 0x2EB7A0u + static_cast<unsigned>(rank));
    palette_.primary.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Sleeves in the second fabric give the bust its shoulders.
  for (const double side : {-1.0, 1.0}) {
    // The outer edge at 0.99 lies just beyond the robe's 0.98, so the clip trims it and no gap
    // shows along the side.
    cairo_move_to(cr, X(side * 0.99), Y(-0.05));
    cairo_line_to(cr, X(side * 0.99), Y(0.32));
    cairo_curve_to(cr, X(side * 0.93), Y(0.42), X(side * 0.8), Y(0.44), X(side * 0.72), Y(0.4));
    cairo_curve_to(cr, X(side * 0.66), Y(0.3), X(side * 0.68), Y(0.1), X(side * 0.7), Y(-0.05));
    cairo_close_path(cr);
    FillAndOutline(cr, striped ? palette_.primary : palette_.secondary, 1.3);
  }
  if (!striped) PaintRobePattern(cr, rank);
  PaintPlacket(cr);
  PaintYoke(cr, rank);
  cairo_restore(cr);

  // The edge is stroked after the clip is lifted. Inside the clip the outer half of the line would
  // be cut away, and stroked any earlier it would be painted over by the sleeves and yoke.
  AppendRobe(cr);
  Outline(cr, 1.8);
}

void CourtFigurePainter::PaintRobePattern(cairo_t* cr, int rank) const {
  cairo_save(cr);
  // Narrows the robe's clip to the front between the sleeves, from 0.46 down to -0.06, so the
  // patterns can run past these limits.
  cairo_rectangle(cr, X(-0.68), Y(0.46), X(1.36), Y(-0.52));
  cairo_clip(cr);
  if (rank == KING) {
    // Gold chevrons pointing down to the placket.
    for (double y = 0.035; y < 0.4; y += 0.075) {
      for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, X(side * 0.7), Y(y + 0.06));
        cairo_line_to(cr, X(side * 0.13), Y(y));
      }
    }
    palette_.gold.Use(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  } else if (rank == QUEEN) {
    // A grid of small quatrefoils, offset every other row.
    int row = 0;
    for (double y = 0.04; y < 0.46; y += 0.07, ++row) {
      // Even rows start at -0.62 and odd ones at -0.52, half a step of 0.2 across. Columns within
      // 0.16 of the middle are skipped, since the placket reaches 0.13 and would cut through them.
      for (double x = -0.62 + (row % 2) * 0.1; x < 0.63; x += 0.2) {
        if (x > -0.16 && x < 0.16) continue;
        for (int petal = 0; petal < 4; ++petal) {
          const double angle = petal * PI / 2 + PI / 4;
          // The petals use user units rather than fractions, so they stay round whatever the box's
          // proportions. Neighbouring centres are about 4.5 apart and the petals 5.2 across, so
          // they merge into one flower.
          Shapes::Ellipse(cr, X(x) + 3.2 * std::cos(angle), Y(y) + 3.2 * std::sin(angle), 2.6, 2.6);
        }
      }
    }
    palette_.gold.Use(cr);
    cairo_fill(cr);
  } else {
    // Vertical bands of the second fabric.
    for (const double x : {-0.56, -0.4, -0.24, 0.24, 0.4, 0.56}) {
      cairo_rectangle(cr, X(x - 0.035), Y(0.5), X(0.07), Y(-0.6));
    }
    Fill(cr, palette_.secondary);
  }
  cairo_restore(cr);
}

void CourtFigurePainter::PaintPlacket(cairo_t* cr) const {
  // The placket down the middle, with a chain of gold lozenges.
  cairo_rectangle(cr, X(-0.13), Y(0.3), X(0.26), Y(-0.36));
  FillAndOutline(cr, palette_.secondary, 1.3);
  // The lozenges are collected into one path, so one call fills and outlines the whole chain.
  for (double y = 0.225; y > 0.0; y -= 0.075) Shapes::Diamond(cr, X(0), Y(y), X(0.075), -Y(0.028));
  FillAndOutline(cr, palette_.gold, 1.1);
}

void CourtFigurePainter::PaintYoke(cairo_t* cr, int rank) const {
  // The open neckline, then what crosses the chest: a gold yoke falling from the shoulders into a V,
  // or for the Jack a sash from shoulder to hip.
  cairo_move_to(cr, X(-0.22), Y(0.51));
  cairo_line_to(cr, X(0.22), Y(0.51));
  cairo_line_to(cr, X(0), Y(0.33));
  cairo_close_path(cr);
  FillAndOutline(cr, rank == QUEEN ? palette_.skin : palette_.paper, 1.3);

  if (rank == JACK) {
    cairo_move_to(cr, X(-0.66), Y(0.45));
    cairo_line_to(cr, X(0.74), Y(0.02));
  } else {
    cairo_move_to(cr, X(-0.62), Y(0.49));
    cairo_line_to(cr, X(0), Y(0.27));
    cairo_line_to(cr, X(0.62), Y(0.49));
  }
  // Outline left round joins and caps behind. A mitred join keeps the point of the V sharp, and
  // butt caps end the band flat.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The band is one line stroked twice: first dark at full width, then gold 3.2 narrower, which
  // leaves a dark edge of 1.6 on either side, the same as the default outline. With a half width
  // of 100 the yoke is 13 wide with 9.8 of gold. The full width has to stay above 3.2 for any gold
  // to show.
  const double width = X(rank == JACK ? 0.15 : 0.13);
  palette_.outline.Use(cr);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  palette_.gold.Use(cr);
  cairo_set_line_width(cr, width - 3.2);
  cairo_stroke(cr);

  if (rank == QUEEN) PaintPearls(cr);
}

void CourtFigurePainter::PaintPearls(cairo_t* cr) const {
  // A string of pearls hanging in the neckline.
  for (int i = 0; i <= 6; ++i) {
    const double t = i / 6.0;
    const double x = -0.18 + 0.36 * t;
    // A parabola: the ends (t = 0 and 1) hang at 0.47 and the middle (t = 0.5) at 0.47 - 0.11 =
    // 0.36.
    const double y = 0.47 - 0.11 * (1 - (2 * t - 1) * (2 * t - 1));
    Shapes::Ellipse(cr, X(x), Y(y), 3.2, 3.2);
  }
  FillAndOutline(cr, palette_.paper, 1.1);
}

void CourtFigurePainter::PaintHead(cairo_t* cr, int rank) const {
  // The ears are centred on the side edges of the face, at 0.3, and painted first, so the face
  // covers their inner halves.
  for (const double side : {-1.0, 1.0}) Shapes::Ellipse(cr, X(side * 0.3), Y(0.665), X(0.06), -Y(0.03));
  FillAndOutline(cr, palette_.skin);
  Shapes::Ellipse(cr, X(0), Y(0.675), X(0.3), -Y(0.135));
  FillAndOutline(cr, palette_.skin, 1.8);
  PaintFace(cr);
  // The beard follows the face so that it lies over the cheeks, and the hair comes last so that
  // its sides, which reach down to 0.64, overlap the beard's upper ends at 0.68.
  if (rank == KING) PaintBeard(cr);
  PaintShortHair(cr, rank);
}

// Features are filled directly rather than through Fill, so they stay flat colour even in the
// engraved style, where hatching would break up such small shapes.
void CourtFigurePainter::PaintFace(cairo_t* cr) const {
  const Color cheek = palette_.skin.MixedWith(Color::FromHex(0xd9534f), 0.5).WithAlpha(0.35);
  for (const double side : {-1.0, 1.0}) {
    Shapes::Ellipse(cr, X(side * 0.17), Y(0.63), X(0.06), X(0.05));
    cheek.Use(cr);
    cairo_fill(cr);

    // Almond eyes under a lid line, with a brow above.
    const double ex = X(side * 0.12);
    const double ey = Y(0.688);
    Shapes::Ellipse(cr, ex, ey, X(0.07), -Y(0.013));
    palette_.paper.Use(cr);
    cairo_fill(cr);
    Shapes::Ellipse(cr, ex + X(side * 0.005), ey, X(0.035), X(0.035));
    palette_.secondary.MixedWith(palette_.outline, 0.4).Use(cr);
    cairo_fill(cr);
    // The lid's rise is in user units, where a smaller y is higher, so it bows upwards over the
    // eye by the same amount at any figure height.
    cairo_move_to(cr, ex - X(0.08), ey + 0.5);
    cairo_curve_to(cr, ex - X(0.04), ey - 4.5, ex + X(0.04), ey - 4.5, ex + X(0.08), ey + 0.5);
    Outline(cr, 1.7);
    cairo_move_to(cr, ex - X(0.085), Y(0.725));
    cairo_curve_to(cr, ex - X(0.03), Y(0.74), ex + X(0.04), Y(0.74), ex + X(0.09), Y(0.722));
    palette_.hair.Use(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, X(0.005), Y(0.68));
  cairo_curve_to(cr, X(0.03), Y(0.655), X(0.05), Y(0.635), X(0.0), Y(0.632));
  Outline(cr, 1.3);

  cairo_move_to(cr, X(-0.08), Y(0.6));
  cairo_curve_to(cr, X(-0.03), Y(0.612), X(0.03), Y(0.612), X(0.08), Y(0.6));
  cairo_curve_to(cr, X(0.04), Y(0.582), X(-0.04), Y(0.582), X(-0.08), Y(0.6));
  cairo_close_path(cr);
  palette_.skin.MixedWith(Color::FromHex(0xb3262f), 0.6).Use(cr);
  cairo_fill(cr);
}

void CourtFigurePainter::PaintBeard(cairo_t* cr) const {
  // The same mix towards paper as the King's hair in PaintShortHair. Change both together, or
  // beard and hair will differ in colour.
  const Color beard = palette_.hair.MixedWith(palette_.paper, 0.45);
  cairo_move_to(cr, X(-0.3), Y(0.68));
  cairo_curve_to(cr, X(-0.31), Y(0.58), X(-0.2), Y(0.5), X(0), Y(0.475));
  cairo_curve_to(cr, X(0.2), Y(0.5), X(0.31), Y(0.58), X(0.3), Y(0.68));
  // The inner edge returns at 0.565 in the middle, below the lips, which leaves the mouth from
  // PaintFace visible.
  cairo_curve_to(cr, X(0.24), Y(0.64), X(0.16), Y(0.575), X(0), Y(0.565));
  cairo_curve_to(cr, X(-0.16), Y(0.575), X(-0.24), Y(0.64), X(-0.3), Y(0.68));
  cairo_close_path(cr);
  FillAndOutline(cr, beard, 1.5);
  // Moustache: two swept tufts meeting under the nose.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, X(0), Y(0.628));
    cairo_curve_to(cr, X(side * 0.08), Y(0.635), X(side * 0.16), Y(0.62), X(side * 0.19), Y(0.585));
    cairo_curve_to(cr, X(side * 0.13), Y(0.605), X(side * 0.06), Y(0.606), X(0), Y(0.612));
    cairo_close_path(cr);
  }
  FillAndOutline(cr, beard, 1.2);
}

void CourtFigurePainter::PaintShortHair(cairo_t* cr, int rank) const {
  if (rank == QUEEN) {
    // A fringe swept to one side over the forehead.
    cairo_move_to(cr, X(-0.3), Y(0.69));
    cairo_curve_to(cr, X(-0.33), Y(0.79), X(-0.18), Y(0.822), X(0.02), Y(0.818));
    cairo_curve_to(cr, X(0.2), Y(0.815), X(0.33), Y(0.78), X(0.3), Y(0.69));
    cairo_curve_to(cr, X(0.22), Y(0.75), X(0.02), Y(0.77), X(-0.1), Y(0.745));
    cairo_curve_to(cr, X(-0.2), Y(0.73), X(-0.26), Y(0.72), X(-0.3), Y(0.69));
  } else {
    cairo_move_to(cr, X(-0.305), Y(0.64));
    cairo_curve_to(cr, X(-0.34), Y(0.76), X(-0.22), Y(0.815), X(0), Y(0.815));
    cairo_curve_to(cr, X(0.22), Y(0.815), X(0.34), Y(0.76), X(0.305), Y(0.64));
    cairo_curve_to(cr, X(0.26), Y(0.7), X(0.24), Y(0.745), X(0.12), Y(0.755));
    cairo_curve_to(cr, X(0.04), Y(0.762), X(-0.04), Y(0.762), X(-0.12), Y(0.755));
    cairo_curve_to(cr, X(-0.24), Y(0.745), X(-0.26), Y(0.7), X(-0.305), Y(0.64));
  }
  cairo_close_path(cr);
  FillAndOutline(cr, rank == KING ? palette_.hair.MixedWith(palette_.paper, 0.45) : palette_.hair, 1.5);
}

void CourtFigurePainter::PaintCrown(cairo_t* cr) const {
  // Velvet cap inside the crown, then the five-pointed gold crown with pearls and a centre jewel.
  cairo_move_to(cr, X(-0.3), Y(0.84));
  cairo_curve_to(cr, X(-0.28), Y(0.93), X(0.28), Y(0.93), X(0.3), Y(0.84));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.primary, 1.3);

  cairo_move_to(cr, X(-0.36), Y(0.845));
  cairo_line_to(cr, X(-0.43), Y(0.955));
  cairo_line_to(cr, X(-0.2), Y(0.885));
  cairo_line_to(cr, X(0), Y(0.97));
  cairo_line_to(cr, X(0.2), Y(0.885));
  cairo_line_to(cr, X(0.43), Y(0.955));
  cairo_line_to(cr, X(0.36), Y(0.845));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.gold, 1.6);

  // The band runs from 0.855 down to 0.785 and covers the lower edge of the points. The jewels
  // below sit at 0.82, halfway up it.
  cairo_rectangle(cr, X(-0.36), Y(0.855), X(0.72), -Y(0.07));
  FillAndOutline(cr, palette_.gold, 1.6);
  for (const double x : {-0.43, 0.0, 0.43}) {
    // The pearls sit on the crown's tips, and the middle tip is higher than the outer two.
    // Comparing with 0 is exact here because the value comes straight from the list.
    Shapes::Ellipse(cr, X(x), Y(x == 0 ? 0.97 : 0.955), 4.2, 4.2);
  }
  FillAndOutline(cr, palette_.paper, 1.2);
  Shapes::Diamond(cr, X(0), Y(0.82), X(0.07), -Y(0.024));
  FillAndOutline(cr, palette_.primary, 1.1);
  for (const double x : {-0.22, 0.22}) Shapes::Ellipse(cr, X(x), Y(0.82), 3.2, 3.2);
  FillAndOutline(cr, palette_.secondary, 1.1);
}

void CourtFigurePainter::PaintTiara(cairo_t* cr) const {
  // The lower edge arches over the hair from left to right, then the points are traced back from
  // right to left. The jewels reuse the coordinates of the side tips, so both have to be moved
  // together.
  cairo_move_to(cr, X(-0.3), Y(0.775));
  cairo_curve_to(cr, X(-0.2), Y(0.835), X(0.2), Y(0.835), X(0.3), Y(0.775));
  cairo_line_to(cr, X(0.28), Y(0.805));
  cairo_line_to(cr, X(0.18), Y(0.87));
  cairo_line_to(cr, X(0.1), Y(0.84));
  cairo_line_to(cr, X(0), Y(0.925));
  cairo_line_to(cr, X(-0.1), Y(0.84));
  cairo_line_to(cr, X(-0.18), Y(0.87));
  cairo_line_to(cr, X(-0.28), Y(0.805));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.gold, 1.5);
  Shapes::Ellipse(cr, X(0), Y(0.85), 4.4, 5.2);
  FillAndOutline(cr, palette_.primary, 1.1);
  for (const double x : {-0.18, 0.18}) Shapes::Ellipse(cr, X(x), Y(0.87), 2.8, 2.8);
  FillAndOutline(cr, palette_.paper, 1.0);
}

void CourtFigurePainter::PaintCap(cairo_t* cr) const {
  // A wide beret worn at a slant over a gold band, a feather tucked in at the side.
  cairo_move_to(cr, X(-0.35), Y(0.78));
  cairo_curve_to(cr, X(-0.47), Y(0.83), X(-0.32), Y(0.91), X(0.05), Y(0.91));
  cairo_curve_to(cr, X(0.4), Y(0.91), X(0.62), Y(0.875), X(0.55), Y(0.825));
  cairo_curve_to(cr, X(0.47), Y(0.8), X(0.4), Y(0.79), X(0.35), Y(0.78));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.secondary, 1.6);
  Shapes::Ellipse(cr, X(0.05), Y(0.91), X(0.05), X(0.035));
  FillAndOutline(cr, palette_.gold, 1.1);

  // The band overlaps the beret's lower edge at 0.78, and the feather follows it so that its base
  // lies in front of the band.
  cairo_move_to(cr, X(-0.35), Y(0.8));
  cairo_curve_to(cr, X(-0.2), Y(0.822), X(0.2), Y(0.822), X(0.36), Y(0.8));
  cairo_line_to(cr, X(0.36), Y(0.765));
  cairo_curve_to(cr, X(0.2), Y(0.787), X(-0.2), Y(0.787), X(-0.35), Y(0.765));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.gold, 1.3);

  cairo_move_to(cr, X(0.3), Y(0.8));
  cairo_curve_to(cr, X(0.44), Y(0.86), X(0.56), Y(0.95), X(0.7), Y(0.985));
  cairo_curve_to(cr, X(0.62), Y(0.91), X(0.5), Y(0.83), X(0.36), Y(0.785));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.primary, 1.3);
  cairo_move_to(cr, X(0.33), Y(0.795));
  cairo_curve_to(cr, X(0.46), Y(0.85), X(0.57), Y(0.93), X(0.69), Y(0.98));
  palette_.gold.Use(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void CourtFigurePainter::PaintHand(cairo_t* cr, double x, double y) const {
  // A closed fist around the held staff: a rounded block with the thumb folded over the fingers.
  const double width = X(0.22);
  const double height = X(0.18);
  Shapes::RoundedRectangle(cr, X(x) - width / 2, Y(y) - height / 2, width, height, height * 0.45);
  FillAndOutline(cr, palette_.skin, 1.5);
  cairo_move_to(cr, X(x) - width * 0.42, Y(y) - height * 0.12);
  cairo_curve_to(cr, X(x) - width * 0.1, Y(y) - height * 0.3, X(x) + width * 0.2, Y(y) - height * 0.25,
                 X(x) + width * 0.3, Y(y) - height * 0.05);
  Outline(cr, 1.2);
}

void CourtFigurePainter::PaintSceptre(cairo_t* cr) const {
  const double x = SCEPTRE_X;
  // The shaft starts at 0.8, inside the orb painted over it next, and runs down to -0.06, past the
  // robe's lower edge.
  cairo_rectangle(cr, X(x - 0.04), Y(0.8), X(0.08), Y(-0.86));
  FillAndOutline(cr, palette_.gold, 1.4);
  Shapes::Ellipse(cr, X(x), Y(0.845), X(0.1), X(0.1));
  FillAndOutline(cr, palette_.gold, 1.5);
  cairo_rectangle(cr, X(x - 0.018), Y(0.96), X(0.036), -Y(0.1));
  cairo_rectangle(cr, X(x - 0.06), Y(0.93), X(0.12), -Y(0.016));
  FillAndOutline(cr, palette_.gold, 1.2);
  cairo_move_to(cr, X(x - 0.1), Y(0.845));
  cairo_line_to(cr, X(x + 0.1), Y(0.845));
  Outline(cr, 1.1);
}

void CourtFigurePainter::PaintSpear(cairo_t* cr) const {
  const double x = SPEAR_X;
  cairo_rectangle(cr, X(x - 0.03), Y(0.84), X(0.06), Y(-0.9));
  FillAndOutline(cr, palette_.gold, 1.3);
  // A leaf-shaped blade from 0.985 down to 0.83, which hides the top of the shaft at 0.84.
  cairo_move_to(cr, X(x), Y(0.985));
  cairo_curve_to(cr, X(x + 0.1), Y(0.93), X(x + 0.1), Y(0.87), X(x), Y(0.83));
  cairo_curve_to(cr, X(x - 0.1), Y(0.87), X(x - 0.1), Y(0.93), X(x), Y(0.985));
  cairo_close_path(cr);
  FillAndOutline(cr, palette_.secondary, 1.4);
  cairo_move_to(cr, X(x), Y(0.96));
  cairo_line_to(cr, X(x), Y(0.85));
  palette_.gold.Use(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void CourtFigurePainter::PaintFlower(cairo_t* cr) const {
  const double cx = -0.7;
  const double cy = 0.68;
  cairo_move_to(cr, X(-0.58), Y(0.3));
  cairo_curve_to(cr, X(-0.52), Y(0.42), X(-0.74), Y(0.52), X(cx), Y(cy));
  palette_.outline.Use(cr);
  cairo_set_line_width(cr, 4.2);
  cairo_stroke_preserve(cr);
  palette_.secondary.MixedWith(palette_.gold, 0.25).Use(cr);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);

  // The rotation applies while the leaf's points are added. Restoring does not discard the path,
  // so the fill and outline then work in the unrotated space.
  cairo_save(cr);
  cairo_translate(cr, X(-0.6), Y(0.5));
  cairo_rotate(cr, -0.6);
  Shapes::Ellipse(cr, 0, 0, X(0.1), X(0.04));
  cairo_restore(cr);
  FillAndOutline(cr, palette_.secondary, 1.2);

  for (int petal = 0; petal < 5; ++petal) {
    // Starts at the top, as y grows downwards, and goes round in steps of 72 degrees. Both offsets
    // use X so that the ring is a circle and not stretched with the box.
    const double angle = -PI / 2 + petal * 2 * PI / 5;
    Shapes::Ellipse(cr, X(cx) + X(0.085) * std::cos(angle), Y(cy) + X(0.085) * std::sin(angle), X(0.075),
                    X(0.075));
  }
  FillAndOutline(cr, palette_.primary, 1.3);
  Shapes::Ellipse(cr, X(cx), Y(cy), X(0.05), X(0.05));
  FillAndOutline(cr, palette_.gold, 1.1);
  PaintHand(cr, -0.58, 0.3);
}

void CourtFigurePainter::PaintEmblem(cairo_t* cr, Suit suit, int rank) const {
  // The emblem takes the side away from what is held: the King's sceptre is on the right, the
  // spear and the flower on the left. The Jack's sits lower because his feather, enlarged and
  // dropped, reaches about (0.78, 0.96) in that corner.
  const double x = rank == KING ? -0.74 : 0.74;
  const double y = rank == JACK ? 0.62 : 0.9;
  SuitShapes::Append(cr, suit, X(x), Y(y), -Y(0.1));
  FillAndOutline(cr, palette_.primary, 1.0);
}

}  // namespace assetgen
