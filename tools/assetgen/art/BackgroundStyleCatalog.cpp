/*
 * Builds the table backgrounds afresh on each call, pairing a name with a texture, base colour and
 * seed. The seeds all differ, so felts vary in their mottle and fibres as well as in colour.
 */
#include "tools/assetgen/art/BackgroundStyleCatalog.h"

namespace assetgen {

// BackgroundPainter holds a reference to its style, so keep the returned vector alive while
// painting.
std::vector<BackgroundStyle> BackgroundStyleCatalog::All() {
  return {
      {"DEFAULT", BackgroundTexture::FELT, Color::FromHex(0x1d5c3b), 11},
      {"BLUE", BackgroundTexture::FELT, Color::FromHex(0x1b4a7e), 12},
      {"LEATHER_BROWN", BackgroundTexture::LEATHER, Color::FromHex(0x6a4127), 13},
      {"GREEN", BackgroundTexture::FELT, Color::FromHex(0x3b7a2e), 14},
      {"MAGENTA", BackgroundTexture::FELT, Color::FromHex(0x86205f), 15},
      {"PURPLE", BackgroundTexture::FELT, Color::FromHex(0x47297a), 16},
      {"RED", BackgroundTexture::FELT, Color::FromHex(0x861d26), 17},
      {"BLACK", BackgroundTexture::FELT, Color::FromHex(0x1b1c20), 18},
      // The top of the game's sky; the preview paints that sky.
      {"ANIMATED_DEEP_SPACE", BackgroundTexture::STAR_FIELD, Color::FromHex(0x03040d), 19},
  };
}

}  // namespace assetgen
