#pragma once

#include <cairo.h>

namespace assetgen {

// The stretchable pictures of the interface: panels, buttons, the switch, the segmented selector and the
// text field. Each is drawn once at its smallest useful size and nine-sliced by the game, so its corners
// keep their radius at any size. Pictures the game tints (switch track, selector) are drawn white.
class UiControlPainter {
 public:
  static constexpr int PANEL_SIZE = 128;
  static constexpr double PANEL_RADIUS = 36;
  static constexpr int BUTTON_WIDTH = 120;
  static constexpr int BUTTON_HEIGHT = 132;
  static constexpr double BUTTON_RADIUS = 28;
  static constexpr int SWITCH_WIDTH = 132;
  static constexpr int SWITCH_HEIGHT = 72;
  static constexpr int KNOB_SIZE = 60;
  static constexpr int PILL_WIDTH = 96;
  static constexpr int PILL_HEIGHT = 72;
  static constexpr int FIELD_SIZE = 64;
  static constexpr double FIELD_RADIUS = 18;

  // Felt shadow, nearly opaque so text over cards stays clean, with a faint light rim so that a panel
  // stands off the dimmed table.
  static void PaintPanel(cairo_t* cr);
  // Brass with a lighter top edge; the pressed look is the game's tint of the same picture.
  static void PaintPrimaryButton(cairo_t* cr);
  // A cream outline around nothing: the label carries the button.
  static void PaintSecondaryButton(cairo_t* cr);
  static void PaintSwitchTrack(cairo_t* cr);
  static void PaintSwitchKnob(cairo_t* cr);
  // The selector's rail and its highlighted segment.
  static void PaintSelectorRail(cairo_t* cr);
  static void PaintSelectorSegment(cairo_t* cr);
  // A cream field with a soft inner shade along its top, where the text sits.
  static void PaintTextField(cairo_t* cr);
};

}  // namespace assetgen
