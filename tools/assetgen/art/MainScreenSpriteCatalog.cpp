/*
 * Appends one paint job per picture to the caller's list and draws nothing itself. Each job pairs
 * an output path and a pixel size with a callback that runs a painter when called. The logos come
 * from the word table, the rest from plain painter functions wrapped by one adapter.
 */
#include "tools/assetgen/art/MainScreenSpriteCatalog.h"

#include <string>

#include "tools/assetgen/art/HudAccentPainter.h"
#include "tools/assetgen/art/LogoPainter.h"
#include "tools/assetgen/art/LogoWords.h"
#include "tools/assetgen/art/SkyPainter.h"
#include "tools/assetgen/art/SkylinePainter.h"

namespace assetgen {

namespace {

const std::filesystem::path UI = "Sprites/UI";
// Built from UI, so it must stay below it: objects in one file are initialised in the order they
// are written.
const std::filesystem::path MAIN_SCREEN = UI / "MainScreen";

// Adapts a painter that needs no fonts to the job's callback, which is handed them anyway.
SpriteJob Job(const std::filesystem::path& file, int width, int height, void (*paint)(cairo_t*)) {
  return {file, width, height, [paint](cairo_t* cr, const FontLibrary&) { paint(cr); }};
}

}  // namespace

void MainScreenSpriteCatalog::Add(std::vector<SpriteJob>& jobs) {
  for (const LogoWord& word : LogoWords::All()) {
    jobs.push_back(
        {UI / "Logo" / ("logo_" + word.code + ".png"), LogoPainter::WIDTH, LogoPainter::HEIGHT,
         [text = word.word](cairo_t* cr, const FontLibrary& fonts) { LogoPainter::Paint(cr, fonts, text); }});
  }
  jobs.push_back(
      Job(MAIN_SCREEN / "sky.png", SkyPainter::SKY_WIDTH, SkyPainter::SKY_HEIGHT, SkyPainter::PaintSky));
  jobs.push_back(Job(MAIN_SCREEN / "sky_glow.png", SkyPainter::GLOW_WIDTH, SkyPainter::GLOW_HEIGHT,
                     SkyPainter::PaintGlow));
  jobs.push_back(Job(MAIN_SCREEN / "stars.png", SkyPainter::STARS_WIDTH, SkyPainter::STARS_HEIGHT,
                     SkyPainter::PaintStars));
  jobs.push_back(Job(MAIN_SCREEN / "skyline.png", SkylinePainter::WIDTH, SkylinePainter::HEIGHT,
                     SkylinePainter::PaintSkyline));
  // Must keep the skyline's size, since both pictures use the same pane coordinates.
  jobs.push_back(Job(MAIN_SCREEN / "skyline_windows.png", SkylinePainter::WIDTH, SkylinePainter::HEIGHT,
                     SkylinePainter::PaintWindows));

  using Hud = HudAccentPainter;
  jobs.push_back(
      Job(UI / "score_glow.png", Hud::SCORE_GLOW_WIDTH, Hud::SCORE_GLOW_HEIGHT, Hud::PaintScoreGlow));
  jobs.push_back(Job(UI / "badge.png", Hud::BADGE_SIZE, Hud::BADGE_SIZE, Hud::PaintBadge));
}

}  // namespace assetgen
