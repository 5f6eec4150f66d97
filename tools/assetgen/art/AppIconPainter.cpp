/*
 * Paints the icon in a fixed 512-unit square and lets cairo's scale fit it to the requested size.
 * The layers go from back to front: felt, the spade card, the heart card that overlaps it, then
 * the brass rim over the felt's outer edge. All helpers work in design units and rely on the scale
 * that Paint sets.
 */
#include "tools/assetgen/art/AppIconPainter.h"

#include <numbers>

#include "tools/assetgen/art/BrassFinish.h"
#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/Suit.h"
#include "tools/assetgen/art/SuitShapes.h"

namespace assetgen {

namespace {

// The design's own square; every size is this one scaled.
constexpr double DESIGN = 512;
constexpr double MARGIN = 24;
constexpr double CORNER = 96;
constexpr double RIM = 14;
constexpr double CARD_WIDTH = 196;
constexpr double CARD_HEIGHT = 274;
constexpr double CARD_CORNER = 22;
constexpr double FAN_DEGREES = 13;

constexpr Color FELT_LIGHT = Color::FromHex(0x1E7A4A);
constexpr Color FELT_DARK = Color::FromHex(0x0B3D25);
constexpr Color CARD = Color::FromHex(0xFBF7EE);
constexpr Color CARD_EDGE = Color::FromHex(0x8C7A55);
constexpr Color RED = Color::FromHex(0xC0262D);
constexpr Color INK = Color::FromHex(0x1C1C22);

// The felt and the rim's outer edge both use this outline, so they coincide exactly.
void AppendTile(cairo_t* cr) {
  Shapes::RoundedRectangle(cr, MARGIN, MARGIN, DESIGN - 2 * MARGIN, DESIGN - 2 * MARGIN, CORNER);
}

void PaintFelt(cairo_t* cr) {
  cairo_pattern_t* felt =
      cairo_pattern_create_radial(DESIGN * 0.45, DESIGN * 0.38, 20, DESIGN / 2, DESIGN / 2, DESIGN * 0.62);
  FELT_LIGHT.AddStop(felt, 0);
  FELT_DARK.AddStop(felt, 1);
  AppendTile(cr);
  cairo_set_source(cr, felt);
  cairo_fill(cr);
  cairo_pattern_destroy(felt);
}

void PaintRim(cairo_t* cr) {
  BrassFinish::Paint(
      cr,
      [](cairo_t* path) {
        AppendTile(path);
        // The inner outline is inset by RIM on each side, and its corner radius shrinks by the
        // same amount, 96 - 14 = 82, so the band keeps its width round the corners.
        Shapes::RoundedRectangle(path, MARGIN + RIM, MARGIN + RIM, DESIGN - 2 * (MARGIN + RIM),
                                 DESIGN - 2 * (MARGIN + RIM), CORNER - RIM);
        // With two nested outlines, the even-odd rule leaves the inner one as a hole.
        cairo_set_fill_rule(path, CAIRO_FILL_RULE_EVEN_ODD);
      },
      MARGIN, DESIGN - MARGIN, 3);
  // The callback changes the rule on the shared context, so it goes back to cairo's default here.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A card turned `degrees` about the foot of the fan, with its suit large in the middle.
void PaintCard(cairo_t* cr, double degrees, Suit suit) {
  cairo_save(cr);
  // The origin becomes the pivot, low on the centre line at (256, 409.6). The card's bottom edge
  // lies 24 above it, so turning by plus and minus 13 degrees spreads the cards at the top while
  // they still overlap at the foot.
  cairo_translate(cr, DESIGN / 2, DESIGN * 0.80);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  const double left = -CARD_WIDTH / 2;
  const double top = -CARD_HEIGHT - 24;
  // A soft shadow to the lower right, so the front card stands off the one behind.
  Shapes::RoundedRectangle(cr, left + 6, top + 9, CARD_WIDTH, CARD_HEIGHT, CARD_CORNER);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
  cairo_fill(cr);
  Shapes::RoundedRectangle(cr, left, top, CARD_WIDTH, CARD_HEIGHT, CARD_CORNER);
  CARD.Use(cr);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  CARD_EDGE.Use(cr);
  cairo_stroke(cr);
  SuitShapes::Append(cr, suit, 0, top + CARD_HEIGHT * 0.5, CARD_HEIGHT * 0.42);
  (IsRed(suit) ? RED : INK).Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void AppIconPainter::Paint(cairo_t* cr, int size) {
  cairo_save(cr);
  // DESIGN is a double, so 48 / 512 gives 0.09375 and not 0. At that size the rim is about 1.3
  // pixels wide.
  cairo_scale(cr, size / DESIGN, size / DESIGN);
  PaintFelt(cr);
  PaintCard(cr, -FAN_DEGREES, Suit::SPADES);
  PaintCard(cr, FAN_DEGREES, Suit::HEARTS);
  PaintRim(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
