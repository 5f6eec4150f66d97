/*
 * Builds each control from a few layered Cairo fills and strokes on the caller's context, with the
 * picture's top left corner at the origin and its size taken from the header's constants. Two
 * local helpers carry the shared work: one fills a rounded rectangle, the other strokes one just
 * inside the picture's edge. Later layers cover earlier ones, so the order of calls within a
 * painter matters. Where a painter needs a clip or another fill rule, it saves the context first
 * and restores it after.
 */
#include "tools/assetgen/art/UiControlPainter.h"

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/GlowPainter.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen {

namespace {

const Color FELT_SHADOW = Color::FromHex(0x0E1A14, 0.82);
// A panel holds text over cards: at the strips' 82 % the cards' pips read through the words.
const Color PANEL_FILL = Color::FromHex(0x0E1A14, 0.95);
const Color CREAM = Color::FromHex(0xFBF7EE);
const Color BRASS = Color::FromHex(0xD6A842);
const Color INK = Color::FromHex(0x1D1F24);
const Color WHITE{1, 1, 1, 1};

// The radius shrinks with the inset so that inner and outer corners share a centre: the selector
// segment's inset of 4 turns a 96 by 72 pill of radius 36 into one of 88 by 64 with radius 32.
void FillRounded(cairo_t* cr, double inset, double width, double height, double radius, const Color& color) {
  Shapes::RoundedRectangle(cr, inset, inset, width - 2 * inset, height - 2 * inset, radius - inset);
  color.Use(cr);
  cairo_fill(cr);
}

void StrokeRounded(cairo_t* cr, double lineWidth, double width, double height, double radius,
                   const Color& color) {
  // A stroke straddles its path, so the path moves in by half the line width; otherwise the outer
  // half would be cut off at the picture's edge.
  const double inset = lineWidth / 2;
  Shapes::RoundedRectangle(cr, inset, inset, width - lineWidth, height - lineWidth, radius - inset);
  cairo_set_line_width(cr, lineWidth);
  color.Use(cr);
  cairo_stroke(cr);
}

}  // namespace

void UiControlPainter::PaintPanel(cairo_t* cr) {
  FillRounded(cr, 0, PANEL_SIZE, PANEL_SIZE, PANEL_RADIUS, PANEL_FILL);
  StrokeRounded(cr, 2, PANEL_SIZE, PANEL_SIZE, PANEL_RADIUS, CREAM.WithAlpha(0.14));
}

void UiControlPainter::PaintPrimaryButton(cairo_t* cr) {
  FillRounded(cr, 0, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_RADIUS, BRASS.MixedWith(INK, 0.25));
  // The face sits 4 pixels above its darker base, so the button reads as raised; the top edge catches
  // the light.
  Shapes::RoundedRectangle(cr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT - 4, BUTTON_RADIUS);
  BRASS.Use(cr);
  cairo_fill(cr);
  cairo_save(cr);
  Shapes::RoundedRectangle(cr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT - 4, BUTTON_RADIUS);
  cairo_clip(cr);
  // The rounded shape lies 2 lower than the clip and the plain rectangle surrounds both. Under the
  // even-odd rule the overlap counts twice and stays unpainted, which leaves a light sliver along
  // the top of the face.
  Shapes::RoundedRectangle(cr, 0, 2, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_RADIUS);
  cairo_rectangle(cr, -1, -1, BUTTON_WIDTH + 2, BUTTON_HEIGHT + 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  BRASS.MixedWith(WHITE, 0.45).Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void UiControlPainter::PaintSecondaryButton(cairo_t* cr) {
  StrokeRounded(cr, 3, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_RADIUS, CREAM);
}

void UiControlPainter::PaintSwitchTrack(cairo_t* cr) {
  FillRounded(cr, 0, SWITCH_WIDTH, SWITCH_HEIGHT, SWITCH_HEIGHT / 2.0, WHITE);
}

void UiControlPainter::PaintSwitchKnob(cairo_t* cr) {
  const double centre = KNOB_SIZE / 2.0;
  // The shadow goes first so that the knob covers its middle; its shape reaches y = 56, the knob
  // only 55.
  GlowPainter::Paint(
      cr, [centre](cairo_t* target) { Shapes::Ellipse(target, centre, centre + 2, centre - 6, centre - 6); },
      0, 4, INK.WithAlpha(0.35));
  Shapes::Ellipse(cr, centre, centre, centre - 5, centre - 5);
  CREAM.Use(cr);
  cairo_fill(cr);
}

void UiControlPainter::PaintSelectorRail(cairo_t* cr) {
  FillRounded(cr, 0, PILL_WIDTH, PILL_HEIGHT, PILL_HEIGHT / 2.0, FELT_SHADOW);
  StrokeRounded(cr, 2, PILL_WIDTH, PILL_HEIGHT, PILL_HEIGHT / 2.0, CREAM.WithAlpha(0.35));
}

void UiControlPainter::PaintSelectorSegment(cairo_t* cr) {
  FillRounded(cr, 4, PILL_WIDTH, PILL_HEIGHT, PILL_HEIGHT / 2.0, BRASS);
}

void UiControlPainter::PaintTextField(cairo_t* cr) {
  FillRounded(cr, 0, FIELD_SIZE, FIELD_SIZE, FIELD_RADIUS, CREAM);
  cairo_save(cr);
  Shapes::RoundedRectangle(cr, 0, 0, FIELD_SIZE, FIELD_SIZE, FIELD_RADIUS);
  cairo_clip(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 10);
  INK.WithAlpha(0.18).AddStop(shade, 0);
  INK.WithAlpha(0).AddStop(shade, 1);
  cairo_set_source(cr, shade);
  // The context holds its own reference to the pattern, so this one can be released before
  // painting.
  cairo_pattern_destroy(shade);
  cairo_paint(cr);
  cairo_restore(cr);
  StrokeRounded(cr, 2, FIELD_SIZE, FIELD_SIZE, FIELD_RADIUS, BRASS.WithAlpha(0.8));
}

}  // namespace assetgen
