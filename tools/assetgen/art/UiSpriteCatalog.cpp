/*
 * Describes the interface's pictures as sprite jobs and appends them to the caller's list: the
 * controls, then the icons, then the jobs of the main screen's own catalog. Nothing is painted
 * while the list is built; a job carries its path, its size and a callback that calls the painter
 * later.
 */
#include "tools/assetgen/art/UiSpriteCatalog.h"

#include <string>

#include "tools/assetgen/art/MainScreenSpriteCatalog.h"
#include "tools/assetgen/art/UiControlPainter.h"
#include "tools/assetgen/art/UiIconPainter.h"

namespace assetgen {

namespace {

// The callback keeps a copy of the function pointer and ignores the font library, since these
// painters take only a Cairo context. The name "panel" becomes Sprites/UI/panel.png.
SpriteJob Job(const char* name, int width, int height, void (*paint)(cairo_t*)) {
  return {std::filesystem::path("Sprites/UI") / (std::string(name) + ".png"), width, height,
          [paint](cairo_t* cr, const FontLibrary&) { paint(cr); }};
}

}  // namespace

void UiSpriteCatalog::Add(std::vector<SpriteJob>& jobs) {
  using Controls = UiControlPainter;
  // A painter is not told the size of its surface, so the size given here has to come from the
  // same constants it draws with.
  jobs.push_back(Job("panel", Controls::PANEL_SIZE, Controls::PANEL_SIZE, Controls::PaintPanel));
  jobs.push_back(
      Job("button_primary", Controls::BUTTON_WIDTH, Controls::BUTTON_HEIGHT, Controls::PaintPrimaryButton));
  jobs.push_back(Job("button_secondary", Controls::BUTTON_WIDTH, Controls::BUTTON_HEIGHT,
                     Controls::PaintSecondaryButton));
  jobs.push_back(
      Job("switch_track", Controls::SWITCH_WIDTH, Controls::SWITCH_HEIGHT, Controls::PaintSwitchTrack));
  jobs.push_back(Job("switch_knob", Controls::KNOB_SIZE, Controls::KNOB_SIZE, Controls::PaintSwitchKnob));
  jobs.push_back(
      Job("selector_rail", Controls::PILL_WIDTH, Controls::PILL_HEIGHT, Controls::PaintSelectorRail));
  jobs.push_back(
      Job("selector_segment", Controls::PILL_WIDTH, Controls::PILL_HEIGHT, Controls::PaintSelectorSegment));
  jobs.push_back(Job("text_field", Controls::FIELD_SIZE, Controls::FIELD_SIZE, Controls::PaintTextField));

  using Icons = UiIconPainter;
  const struct {
    const char* name;
    void (*paint)(cairo_t*);
  } icons[] = {
      {"icon_tip", Icons::PaintTip},
      {"icon_magic_wand", Icons::PaintMagicWand},
      {"icon_undo", Icons::PaintUndo},
      {"icon_menu", Icons::PaintMenu},
      {"icon_auto_complete", Icons::PaintAutoComplete},
      {"icon_play", Icons::PaintPlay},
      {"icon_settings", Icons::PaintSettings},
      {"icon_statistics", Icons::PaintStatistics},
      {"icon_close", Icons::PaintClose},
      {"icon_back", Icons::PaintBack},
  };
  for (const auto& icon : icons) jobs.push_back(Job(icon.name, Icons::SIZE, Icons::SIZE, icon.paint));

  MainScreenSpriteCatalog::Add(jobs);
}

}  // namespace assetgen
