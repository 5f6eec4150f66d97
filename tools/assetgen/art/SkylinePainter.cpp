/*
 * Paints a city in two pictures that fit over each other: the dark rows of buildings, and the
 * lights of a share of their windows. Both start from the same fixed layout. Rows are drawn from
 * the farthest to the nearest, each in a group of its own, so nearer ones cover what lies behind.
 * To learn which windows remain in view, the lights' painter first has the whole skyline drawn on
 * a scratch canvas and compares its pixels with the exact pane colours, so a change to how panes
 * are filled also affects which windows can be lit.
 */
#include "tools/assetgen/art/SkylinePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <utility>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/art/DeterministicRandom.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

constexpr double PI = std::numbers::pi;
// Fixed, so the same windows light up on every run. Shuffle, colours and blinds draw from one
// sequence, so adding or removing a draw shifts the later ones.
constexpr std::uint64_t LIGHTS_SEED = 0x11647ull;
constexpr double BLIND_SHARE = 0.18;

// From the farthest row to the nearest: the far row takes the sky's haze, the front row is nearly ink.
constexpr Color ROW_TOPS[SkylineLayout::ROW_COUNT] = {Color::FromHex(0x51607E), Color::FromHex(0x374460),
                                                      Color::FromHex(0x232C40)};
constexpr Color ROW_GROUNDS[SkylineLayout::ROW_COUNT] = {Color::FromHex(0x64738F), Color::FromHex(0x323E58),
                                                         Color::FromHex(0x1A2132)};
// The highest a roof reaches, where each row's shading starts.
constexpr double ROW_SHADE_TOP = 120;

const Color LIGHT_WARM = Color::FromHex(0xFFD36B);
const Color LIGHT_AMBER = Color::FromHex(0xFFB24A);
const Color LIGHT_PALE = Color::FromHex(0xFFE9AE);

void Needle(cairo_t* cr, double x, double base, double length) {
  cairo_rectangle(cr, x - 1.5, base - length, 3, length + 1);
}

void Pyramid(cairo_t* cr, double left, double width, double base, double height) {
  cairo_move_to(cr, left, base + 0.5);
  cairo_line_to(cr, left + width / 2, base - height);
  cairo_line_to(cr, left + width, base + 0.5);
  cairo_close_path(cr);
}

// The slope is taken at the chimney's middle, x + 5. On a gable 100 wide and 34 high, the first
// chimney starts at 72, its middle is 27 from the ridge, and the slope there is 34 * (1 - 27 /
// 50), about 15.6 above the wall top.
void AppendChimneys(cairo_t* cr, const Building& b, double roofHeight) {
  for (int i = 0; i < b.chimneys; ++i) {
    const double x = b.left + b.width * (i == 0 ? 0.72 : 0.22);
    // Standing on the slope, reaching above it.
    const double slopeY =
        b.top - roofHeight * (1 - std::abs(x + 5 - (b.left + b.width / 2.0)) / (b.width / 2.0));
    cairo_rectangle(cr, x, slopeY - 16, 10, 18);
    cairo_rectangle(cr, x - 2, slopeY - 19, 14, 4);
  }
}

void AppendClockTower(cairo_t* cr, const Building& b) {
  const double cx = b.left + b.width / 2.0;
  cairo_rectangle(cr, b.left - 4, b.top - 6, b.width + 8, 8);  // cornice
  const double belfryWidth = b.width - 14;
  const double belfryTop = b.top - 52;
  cairo_rectangle(cr, cx - belfryWidth / 2, belfryTop, belfryWidth, 48);
  cairo_rectangle(cr, cx - belfryWidth / 2 - 3, belfryTop - 5, belfryWidth + 6, 6);
  Pyramid(cr, cx - belfryWidth / 2 - 2, belfryWidth + 4, belfryTop - 4, 78);
  Needle(cr, cx, belfryTop - 80, 26);
  Shapes::Ellipse(cr, cx, belfryTop - 108, 3.5, 3.5);
}

// The belfry's arched openings, cut out of the tower so the sky shows through them.
void CutBelfryOpenings(cairo_t* cr, const Building& b) {
  const double cx = b.left + b.width / 2.0;
  // Repeats the belfry's offset of 52 from AppendClockTower; the two must change together.
  const double top = b.top - 52 + 10;
  for (const double x : {cx - 11.0, cx + 3.0}) {
    cairo_move_to(cr, x, top + 30);
    cairo_line_to(cr, x, top + 4);
    cairo_arc(cr, x + 4, top + 4, 4, PI, 2 * PI);
    cairo_line_to(cr, x + 8, top + 30);
    cairo_close_path(cr);
  }
}

void PaintClockFace(cairo_t* cr, const Building& b, const Color& wall) {
  const double cx = b.left + b.width / 2.0;
  // The face reaches from 15 to 61 below the wall top. The clock tower's panes start at 86 in the
  // front row, so they stay clear of it.
  const double cy = b.top + 38;
  Shapes::Ellipse(cr, cx, cy, 23, 23);
  wall.MixedWith(Color::FromHex(0x8090B0), 0.35).Use(cr);
  cairo_fill(cr);
  Shapes::Ellipse(cr, cx, cy, 19, 19);
  wall.MixedWith(Color::FromHex(0x8090B0), 0.15).Use(cr);
  cairo_fill(cr);
  // Ten past ten, as clocks are shown.
  wall.Use(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx - 9, cy - 6);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 10, cy - 12);
  cairo_stroke(cr);
}

void AppendDome(cairo_t* cr, const Building& b) {
  const double cx = b.left + b.width / 2.0;
  cairo_rectangle(cr, b.left - 4, b.top - 8, b.width + 8, 9);  // cornice
  const double drumWidth = b.width * 0.64;
  const double drumTop = b.top - 46;
  cairo_rectangle(cr, cx - drumWidth / 2, drumTop, drumWidth, 40);
  cairo_rectangle(cr, cx - drumWidth / 2 - 4, drumTop - 5, drumWidth + 8, 6);
  const double radius = drumWidth / 2 - 2;
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, drumTop - 4);
  cairo_scale(cr, 1, 0.92);
  cairo_arc(cr, 0, 0, radius, PI, 2 * PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  const double crown = drumTop - 4 - radius * 0.92;
  cairo_rectangle(cr, cx - 8, crown - 18, 16, 20);  // the lantern
  Pyramid(cr, cx - 10, 20, crown - 18, 10);
  Needle(cr, cx, crown - 28, 18);
}

// Adds the roof to the current path. The pieces that stand on the wall reach slightly below its
// top, overlapping the body so that no seam shows. A roof kind without a case here would leave the
// building with a bare top.
void AppendRoof(cairo_t* cr, const Building& b) {
  const double cx = b.left + b.width / 2.0;
  switch (b.roof) {
    case Roof::FLAT:
      cairo_rectangle(cr, b.left - 2, b.top - 5, b.width + 4, 6);
      if (b.width > 70) cairo_rectangle(cr, b.left + b.width * 0.2, b.top - 22, 3, 18);  // an aerial
      break;
    case Roof::WATER_TANK: {
      const double x = b.left + b.width * 0.62;
      cairo_rectangle(cr, x, b.top - 34, 24, 22);
      Pyramid(cr, x - 2, 28, b.top - 33, 8);
      cairo_rectangle(cr, x + 2, b.top - 13, 3, 14);
      cairo_rectangle(cr, x + 19, b.top - 13, 3, 14);
      break;
    }
    case Roof::GABLE: {
      const double height = b.width * 0.34;
      Pyramid(cr, b.left - 3, b.width + 6, b.top, height);
      AppendChimneys(cr, b, height);
      break;
    }
    case Roof::MANSARD:
      cairo_move_to(cr, b.left - 2, b.top + 0.5);
      cairo_line_to(cr, b.left + 9, b.top - 26);
      cairo_line_to(cr, b.left + b.width - 9, b.top - 26);
      cairo_line_to(cr, b.left + b.width + 2, b.top + 0.5);
      cairo_close_path(cr);
      AppendChimneys(cr, b, 0);
      break;
    case Roof::SPIRE:
      Pyramid(cr, b.left + 2, b.width - 4, b.top, b.width * 1.1);
      Needle(cr, cx, b.top - b.width * 1.1, 16);
      break;
    case Roof::STEPPED:
      cairo_rectangle(cr, b.left + b.width * 0.14, b.top - 28, b.width * 0.72, 29);
      cairo_rectangle(cr, b.left + b.width * 0.3, b.top - 52, b.width * 0.4, 25);
      Needle(cr, cx, b.top - 52, 34);
      break;
    case Roof::DOME:
      AppendDome(cr, b);
      break;
    case Roof::CLOCK_TOWER:
      AppendClockTower(cr, b);
      break;
  }
}

void AppendRow(cairo_t* cr, const std::vector<Building>& buildings) {
  for (const Building& b : buildings) {
    cairo_rectangle(cr, b.left, b.top, b.width, SkylineLayout::HEIGHT - b.top);
    AppendRoof(cr, b);
  }
}

// The gradient is set in picture coordinates rather than per building, so roofs and walls at the
// same height share a shade across the row.
void UseRowShade(cairo_t* cr, int row) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, ROW_SHADE_TOP, 0, SkylineLayout::HEIGHT);
  ROW_TOPS[row].AddStop(shade, 0);
  ROW_GROUNDS[row].AddStop(shade, 1);
  cairo_set_source(cr, shade);
  cairo_pattern_destroy(shade);
}

void PaintRow(cairo_t* cr, const std::vector<Building>& buildings, int row) {
  // Each row is filled as one shape, so touching buildings join without seams.
  cairo_push_group(cr);
  AppendRow(cr, buildings);
  // The pieces' outlines all run clockwise, so overlaps add up and stay filled; one drawn the
  // other way would cut a hole where it overlaps.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  UseRowShade(cr, row);
  cairo_fill(cr);
  // Clearing acts on the group alone, so the openings show whatever was painted behind this row
  // instead of erasing it.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (const Building& b : buildings) {
    if (b.roof == Roof::CLOCK_TOWER) CutBelfryOpenings(cr, b);
  }
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (const Building& b : buildings) {
    if (b.roof == Roof::CLOCK_TOWER) PaintClockFace(cr, b, ROW_TOPS[row]);
  }
  if (row > 0) {
    SkylinePainter::PANE_COLORS[row - 1].Use(cr);
    for (const Building& b : buildings) {
      for (const Pane& pane : SkylineLayout::PanesOf(b, row)) {
        cairo_rectangle(cr, pane.x, pane.y, pane.width, pane.height);
      }
    }
    cairo_fill(cr);
  }
  // Ending the group also restores the operator, line cap and line width changed inside it.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Compares a 32-bit pixel, alpha in the top byte, with an opaque colour and allows no tolerance.
// Channels are rounded to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, so (1, 0.5, 0) is
// expected as 0xffff8000.
bool SameColor(std::uint32_t pixel, const Color& color) {
  const auto channel = [](double value) { return static_cast<std::uint32_t>(value * 255 + 0.5); };
  const std::uint32_t expected =
      0xff000000u | (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
  return pixel == expected;
}

}  // namespace

void SkylinePainter::PaintSkyline(cairo_t* cr) {
  const SkylineLayout layout;
  for (int row = 0; row < SkylineLayout::ROW_COUNT; ++row) PaintRow(cr, layout.Row(row), row);
}

// Works from a freshly painted skyline, so it judges the panes by the picture itself. PanesOf
// keeps panes within the layout's width and above its ground, and the canvas must be at least as
// large as the layout for the pixel reads to stay inside it.
std::vector<Pane> SkylinePainter::VisiblePanes() {
  const SkylineLayout layout;
  Canvas canvas(WIDTH, HEIGHT);
  PaintSkyline(canvas.Context());
  cairo_surface_flush(canvas.Surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  // A pane shows when every one of its pixels still has its own row's pane colour: a nearer building
  // or the edge of one crossing it changes at least one.
  std::vector<Pane> visible;
  for (int row = 1; row < SkylineLayout::ROW_COUNT; ++row) {
    for (const Building& b : layout.Row(row)) {
      for (const Pane& pane : SkylineLayout::PanesOf(b, row)) {
        bool shows = true;
        for (int y = pane.y; y < pane.y + pane.height && shows; ++y) {
          for (int x = pane.x; x < pane.x + pane.width && shows; ++x) {
            std::uint32_t pixel = 0;
            // The stride is in bytes and may exceed 4 * width, so rows are found with it.
            std::memcpy(&pixel, data + y * stride + 4 * x, sizeof pixel);
            shows = SameColor(pixel, PANE_COLORS[row - 1]);
          }
        }
        if (shows) visible.push_back(pane);
      }
    }
  }
  return visible;
}

void SkylinePainter::PaintWindows(cairo_t* cr) {
  std::vector<Pane> panes = VisiblePanes();
  DeterministicRandom random(LIGHTS_SEED);
  // A shuffle, then the first share of it: exactly that many lights, scattered.
  for (std::size_t i = panes.size(); i > 1; --i) {
    // Picks from the first i entries, so each place is settled once, from the end; with no panes
    // or one, the loop does not run.
    const auto j = static_cast<std::size_t>(random.NextUnit() * static_cast<double>(i));
    std::swap(panes[i - 1], panes[j]);
  }
  // Adding 0.5 rounds to the nearest whole pane: a share of 0.25 of 90 panes would give 22.5 + 0.5
  // = 23.
  panes.resize(static_cast<std::size_t>(static_cast<double>(panes.size()) * LIT_SHARE + 0.5));

  // The glow goes down before the panes, as one mask grown by a pixel on each side, so the crisp
  // lights lie on top of it.
  GlowPainter::Paint(
      cr,
      [&](cairo_t* mask) {
        for (const Pane& pane : panes)
          cairo_rectangle(mask, pane.x - 1, pane.y - 1, pane.width + 2, pane.height + 2);
      },
      0, 6, LIGHT_WARM.WithAlpha(0.45));
  for (const Pane& pane : panes) {
    // About 20 in 100 turn amber, 15 pale and the rest warm: 0.1 is amber, 0.3 pale, 0.6 warm.
    const double pick = random.NextUnit();
    const Color light = pick < 0.2 ? LIGHT_AMBER : (pick < 0.35 ? LIGHT_PALE : LIGHT_WARM);
    // Brighter near the top of the pane, where a ceiling lamp hangs.
    cairo_pattern_t* lamp = cairo_pattern_create_linear(0, pane.y, 0, pane.y + pane.height);
    light.MixedWith(LIGHT_PALE, 0.5).AddStop(lamp, 0);
    light.AddStop(lamp, 1);
    cairo_set_source(cr, lamp);
    cairo_pattern_destroy(lamp);
    cairo_rectangle(cr, pane.x, pane.y, pane.width, pane.height);
    cairo_fill(cr);
    // Some rooms have the blind half down: the same light, dimmed, over the top of the pane.
    if (random.NextUnit() < BLIND_SHARE) {
      // Cut to whole pixels: a pane 16 high gets a blind 4 to 9 high.
      cairo_rectangle(cr, pane.x, pane.y, pane.width,
                      static_cast<int>(pane.height * random.Between(0.3, 0.6)));
      light.MixedWith(LIGHT_AMBER, 0.6).MixedWith(Color::FromHex(0x6A4A20), 0.35).Use(cr);
      cairo_fill(cr);
    }
  }
}

}  // namespace assetgen
