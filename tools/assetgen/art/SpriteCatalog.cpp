/*
 * Builds the list of sprites to produce, pairing each output path and pixel size with a function
 * that paints it; the painters named here run only when a job's function is called. By then the
 * loops below have ended, so those functions capture sizes, suits and ranks by value and hold each
 * style through a shared pointer. All() creates one list and hands it to the adders in turn, and
 * those defined here only append to it. A background's job also carries a second picture, painted
 * from the tile.
 */
#include "tools/assetgen/art/SpriteCatalog.h"

#include <cstdio>
#include <memory>
#include <string>

#include "tools/assetgen/art/AppIconPainter.h"
#include "tools/assetgen/art/BackgroundPainter.h"
#include "tools/assetgen/art/BackgroundStyleCatalog.h"
#include "tools/assetgen/art/CardBackPainter.h"
#include "tools/assetgen/art/CardBackStyleCatalog.h"
#include "tools/assetgen/art/CardFacePainter.h"
#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/EffectSpritePainter.h"
#include "tools/assetgen/art/FaceStyleCatalog.h"
#include "tools/assetgen/art/ScoreBalloonPainter.h"
#include "tools/assetgen/art/SpotPainter.h"
#include "tools/assetgen/art/UiSpriteCatalog.h"

namespace assetgen {

namespace {

// The cards' faces and backs are the bulk of the art: lossless WebP keeps them exact in half the bytes.
constexpr const char* CARD_ART = ".webp";

// Ranks are padded to two digits, so rank 1 of spades becomes "spades_01.webp". The buffer has
// room for two digits and the terminator, which covers 1 to 13; a longer number would be cut
// short.
std::string FaceFileName(Suit suit, int rank) {
  char number[3];
  std::snprintf(number, sizeof number, "%02d", rank);
  return std::string(FileName(suit)) + "_" + number + CARD_ART;
}

// Most painters letter nothing and take only the context.
std::function<void(cairo_t*, const FontLibrary&)> WithoutFonts(void (*paint)(cairo_t*)) {
  // The function pointer is captured by value, so the wrapper stays usable after this call
  // returns.
  return [paint](cairo_t* cr, const FontLibrary&) { paint(cr); };
}

}  // namespace

std::vector<SpriteJob> SpriteCatalog::All() {
  std::vector<SpriteJob> jobs;
  AddFaces(jobs);
  AddBacks(jobs);
  AddBackgrounds(jobs);
  AddTableMarks(jobs);
  AddEffects(jobs);
  UiSpriteCatalog::Add(jobs);
  AddAppIcons(jobs);
  return jobs;
}

void SpriteCatalog::AddAppIcons(std::vector<SpriteJob>& jobs) {
  for (const int size : AppIconPainter::SIZES) {
    // One size sets the file name, the square canvas and the painter's argument, so the three
    // cannot drift apart.
    jobs.push_back({std::filesystem::path("Icons") / ("velmora_" + std::to_string(size) + ".png"), size, size,
                    [size](cairo_t* cr, const FontLibrary&) { AppIconPainter::Paint(cr, size); }});
  }
}

void SpriteCatalog::AddFaces(std::vector<SpriteJob>& jobs) {
  for (const FaceStyle& style : FaceStyleCatalog::All()) {
    // One copy of the style serves 52 jobs, four suits by thirteen ranks, and lives until the last
    // of them is gone. The jobs therefore do not depend on how long the catalogue's own list
    // lasts.
    const auto shared = std::make_shared<const FaceStyle>(style);
    for (const Suit suit : ALL_SUITS) {
      for (int rank = 1; rank <= 13; ++rank) {
        jobs.push_back({std::filesystem::path("Sprites/Faces") / style.name / FaceFileName(suit, rank),
                        CARD_WIDTH, CARD_HEIGHT, [shared, suit, rank](cairo_t* cr, const FontLibrary& fonts) {
                          // The painter is built inside the call because the fonts arrive only
                          // then.
                          CardFacePainter(*shared, fonts).Paint(cr, suit, rank);
                        }});
      }
    }
  }
}

void SpriteCatalog::AddBacks(std::vector<SpriteJob>& jobs) {
  for (const CardBackStyle& style : CardBackStyleCatalog::All()) {
    const auto shared = std::make_shared<const CardBackStyle>(style);
    // The brackets matter: / binds tighter than +, so without them the extension would be added to
    // a path rather than to the name.
    jobs.push_back({std::filesystem::path("Sprites/Backs") / (style.name + CARD_ART), CARD_WIDTH, CARD_HEIGHT,
                    [shared](cairo_t* cr, const FontLibrary&) { CardBackPainter(*shared).Paint(cr); }});
  }
}

void SpriteCatalog::AddBackgrounds(std::vector<SpriteJob>& jobs) {
  for (const BackgroundStyle& style : BackgroundStyleCatalog::All()) {
    const auto shared = std::make_shared<const BackgroundStyle>(style);
    const std::filesystem::path folder = "Sprites/Backgrounds";
    // The felts and leathers are opaque noise, which PNG barely shrinks: they go as JPEG. The star field's
    // tile is clear, so it stays a PNG; every preview is opaque.
    const char* tileKind = style.texture == BackgroundTexture::STAR_FIELD ? ".png" : ".jpg";
    // The preview hangs on the tile's job because PaintPreview needs the tile's surface as input.
    // A style named "oak" that is not a star field gives oak.jpg and oak_preview.jpg in the same
    // folder, both painted from one shared copy of the style.
    jobs.push_back({folder / (style.name + tileKind),
                    BackgroundPainter::TILE_SIZE,
                    BackgroundPainter::TILE_SIZE,
                    [shared](cairo_t* cr, const FontLibrary&) { BackgroundPainter(*shared).PaintTile(cr); },
                    {{folder / (style.name + "_preview.jpg"), BackgroundPainter::PREVIEW_WIDTH,
                      BackgroundPainter::PREVIEW_HEIGHT, [shared](cairo_t* cr, cairo_surface_t* tile) {
                        BackgroundPainter(*shared).PaintPreview(cr, tile);
                      }}}});
  }
}

void SpriteCatalog::AddTableMarks(std::vector<SpriteJob>& jobs) {
  jobs.push_back({"Sprites/spot_empty.png", CARD_WIDTH, CARD_HEIGHT, WithoutFonts(SpotPainter::PaintEmpty)});
  // This painter letters its mark, so it already takes the fonts and goes in without the wrapper.
  jobs.push_back({"Sprites/spot_foundation.png", CARD_WIDTH, CARD_HEIGHT, SpotPainter::PaintFoundation});
  jobs.push_back({"Sprites/spot_stock.png", CARD_WIDTH, CARD_HEIGHT, WithoutFonts(SpotPainter::PaintStock)});
  jobs.push_back({"Sprites/spot_highlight.png", SpotPainter::HIGHLIGHT_WIDTH, SpotPainter::HIGHLIGHT_HEIGHT,
                  WithoutFonts(SpotPainter::PaintHighlight)});
  jobs.push_back(
      {"Sprites/spot_selector.png", CARD_WIDTH, CARD_HEIGHT, WithoutFonts(SpotPainter::PaintSelector)});
  // A plain opaque white sprite the game tints into rectangles.
  jobs.push_back({"Sprites/white.png", 4, 4, [](cairo_t* cr, const FontLibrary&) {
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_paint(cr);
                  }});
}

void SpriteCatalog::AddEffects(std::vector<SpriteJob>& jobs) {
  using Effects = EffectSpritePainter;
  jobs.push_back({"Sprites/glint.png", CARD_WIDTH, CARD_HEIGHT, WithoutFonts(Effects::PaintGlint)});
  jobs.push_back(
      {"Sprites/shine.png", Effects::SHINE_SIZE, Effects::SHINE_SIZE, WithoutFonts(Effects::PaintShine)});
  jobs.push_back(
      {"Sprites/ember.png", Effects::EMBER_SIZE, Effects::EMBER_SIZE, WithoutFonts(Effects::PaintEmber)});
  jobs.push_back({"Sprites/selection.png", Effects::SELECTION_WIDTH, Effects::SELECTION_HEIGHT,
                  WithoutFonts(Effects::PaintSelection)});
  using Balloon = ScoreBalloonPainter;
  // Both balloons share one canvas size, so changing WIDTH or HEIGHT resizes the two together.
  jobs.push_back(
      {"Sprites/score_balloon_add.png", Balloon::WIDTH, Balloon::HEIGHT, WithoutFonts(Balloon::PaintAdd)});
  jobs.push_back({"Sprites/score_balloon_subtract.png", Balloon::WIDTH, Balloon::HEIGHT,
                  WithoutFonts(Balloon::PaintSubtract)});
}

}  // namespace assetgen
