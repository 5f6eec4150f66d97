/*
 * Draws the logo from fixed coordinates: the name, the rule with its suit chips, and the
 * translated word, all centred on the same vertical axis. Path-building functions describe the
 * parts, and the same ones feed both the common shadow and the brass finish, so the two agree in
 * outline. The shadow goes down first, then the parts, with the chips' cream faces and suits
 * painted over their brass discs.
 */
#include "tools/assetgen/art/LogoPainter.h"

#include <array>

#include "tools/assetgen/art/BrassFinish.h"
#include "tools/assetgen/art/DisplayLettering.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/Suit.h"
#include "tools/assetgen/art/SuitShapes.h"

namespace assetgen {

namespace {

constexpr double CENTRE_X = LogoPainter::WIDTH / 2.0;

constexpr double NAME_CAP_HEIGHT = 118;
constexpr double NAME_BASELINE = 180;
constexpr double NAME_TRACKING = 0.05;
constexpr double NAME_EDGE = 3;

constexpr double RULE_Y = 238;
constexpr double RULE_HALF_LENGTH = 380;
constexpr double RULE_THICKNESS = 5;

constexpr double CHIP_RADIUS = 27;
constexpr double CHIP_PITCH = 70;
constexpr double SUIT_HEIGHT = 30;

constexpr double WORD_CAP_HEIGHT = 64;
constexpr double WORD_BASELINE = 358;
constexpr double WORD_TRACKING = 0.22;
// 2 * 380 - 40 = 720, so the widest word stops 20 units short of the rule's half-length on either
// side.
constexpr double WORD_MAX_WIDTH = 2 * RULE_HALF_LENGTH - 40;
constexpr double WORD_EDGE = 2.5;

constexpr double SHADOW_DROP = 6;
constexpr double SHADOW_BLUR = 14;
constexpr double SHADOW_ALPHA = 0.6;

const Color CREAM = Color::FromHex(0xFBF7EE);
const Color INK = Color::FromHex(0x1D1F24);
const Color CARD_RED = Color::FromHex(0xC8102E);

// The suits sit in the rule's middle in the order of a fresh pack's colours alternating.
constexpr std::array<Suit, 4> CHIP_SUITS{Suit::SPADES, Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS};

// Spreads the chips evenly about the centre: with four chips the middle index is 1.5, so they sit
// at 345, 415, 485 and 555.
double ChipX(std::size_t index) {
  return CENTRE_X + (static_cast<double>(index) - (CHIP_SUITS.size() - 1) / 2.0) * CHIP_PITCH;
}

// Two brass bars either side of the chips, each ending in a small lozenge that points outwards.
void AppendRule(cairo_t* cr) {
  // Distance from the centre to a bar's inner end: 105 to the last chip's middle, 27 for its
  // radius and a gap of 14 make 146.
  const double inner = ChipX(CHIP_SUITS.size() - 1) - CENTRE_X + CHIP_RADIUS + 14;
  for (const double side : {-1.0, 1.0}) {
    const double near = CENTRE_X + side * inner;
    const double far = CENTRE_X + side * (RULE_HALF_LENGTH - 18);
    cairo_move_to(cr, near, RULE_Y - RULE_THICKNESS / 2);
    cairo_line_to(cr, far, RULE_Y - 1);
    cairo_line_to(cr, far, RULE_Y + 1);
    cairo_line_to(cr, near, RULE_Y + RULE_THICKNESS / 2);
    cairo_close_path(cr);
    // The lozenge spans 362 to 382 from the centre, so its inner tip meets the bar's end at 362.
    Shapes::Diamond(cr, CENTRE_X + side * (RULE_HALF_LENGTH - 8), RULE_Y, 10, 7);
  }
}

void AppendChips(cairo_t* cr) {
  for (std::size_t i = 0; i < CHIP_SUITS.size(); ++i)
    Shapes::Ellipse(cr, ChipX(i), RULE_Y, CHIP_RADIUS, CHIP_RADIUS);
}

// Cream chips in a thin brass ring, each with its suit in the cards' own ink or red.
void PaintChips(cairo_t* cr) {
  BrassFinish::Paint(cr, AppendChips, RULE_Y - CHIP_RADIUS, RULE_Y + CHIP_RADIUS, 1.5);
  for (std::size_t i = 0; i < CHIP_SUITS.size(); ++i) {
    const double x = ChipX(i);
    // Four units smaller than the brass disc below, which leaves that much of it showing as the
    // ring.
    Shapes::Ellipse(cr, x, RULE_Y, CHIP_RADIUS - 4, CHIP_RADIUS - 4);
    // The inner circle is shifted up and to the left, so the paper looks lit from there.
    cairo_pattern_t* paper = cairo_pattern_create_radial(x - 6, RULE_Y - 8, 2, x, RULE_Y, CHIP_RADIUS);
    CREAM.AddStop(paper, 0);
    CREAM.MixedWith(Color::FromHex(0xD9CBA8), 0.55).AddStop(paper, 1);
    cairo_set_source(cr, paper);
    cairo_pattern_destroy(paper);
    cairo_fill(cr);
    const Suit suit = CHIP_SUITS[i];
    SuitShapes::Append(cr, suit, x, RULE_Y, SUIT_HEIGHT);
    (IsRed(suit) ? CARD_RED : INK).Use(cr);
    cairo_fill(cr);
  }
}

void PaintLettering(cairo_t* cr, const DisplayLettering& lettering, double baseline, double maxWidth,
                    double edge) {
  const auto append = [&](cairo_t* target) { lettering.AppendCentred(target, CENTRE_X, baseline, maxWidth); };
  BrassFinish::Paint(cr, append, baseline - lettering.InkTop(), baseline + lettering.InkBottom(), edge);
}

}  // namespace

void LogoPainter::Paint(cairo_t* cr, const FontLibrary& fonts, const std::string& word) {
  const DisplayLettering name(fonts.Face(FontId::SERIF_BOLD), "Velmora", NAME_CAP_HEIGHT, NAME_TRACKING);
  const DisplayLettering game(fonts.Face(FontId::SANS_DISPLAY_BOLD), word, WORD_CAP_HEIGHT, WORD_TRACKING);
  const double nameWidth = 2 * RULE_HALF_LENGTH;

  // One shadow under everything, so overlapping parts do not darken each other twice.
  BrassFinish::PaintShadow(
      cr,
      [&](cairo_t* mask) {
        name.AppendCentred(mask, CENTRE_X, NAME_BASELINE, nameWidth);
        game.AppendCentred(mask, CENTRE_X, WORD_BASELINE, WORD_MAX_WIDTH);
        AppendRule(mask);
        AppendChips(mask);
        // Half of a stroke falls on either side of an outline, so doubling the width makes the
        // mask grow by NAME_EDGE; the path stays in place after the stroke.
        cairo_set_line_width(mask, 2 * NAME_EDGE);
        cairo_stroke_preserve(mask);
      },
      SHADOW_DROP, SHADOW_BLUR, SHADOW_ALPHA);

  PaintLettering(cr, name, NAME_BASELINE, nameWidth, NAME_EDGE);
  BrassFinish::Paint(cr, AppendRule, RULE_Y - 10, RULE_Y + 10, 1.5);
  PaintChips(cr);
  PaintLettering(cr, game, WORD_BASELINE, WORD_MAX_WIDTH, WORD_EDGE);
}

}  // namespace assetgen
