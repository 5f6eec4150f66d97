/*
 * Builds the card backs afresh on each call, each pairing a pattern and an emblem with three
 * colours in the order ground, light, accent. No entry gives a margin, so they all take the
 * default paper colour from CardBackStyle.
 */
#include "tools/assetgen/art/CardBackStyleCatalog.h"

namespace assetgen {

std::vector<CardBackStyle> CardBackStyleCatalog::All() {
  // Shared by CLASSIC and DARK. BROWN spells out the same value itself, so a change here does not
  // reach it.
  const Color gold = Color::FromHex(0xd9ac46);
  return {
      {"CLASSIC", BackPattern::LATTICE, BackEmblem::STAR_MEDALLION, Color::FromHex(0x9e1b32),
       Color::FromHex(0xd4566a), gold},
      {"PURPLE_WAVES", BackPattern::WAVES, BackEmblem::STAR_MEDALLION, Color::FromHex(0x3d1f6e),
       Color::FromHex(0x9a6fd6), Color::FromHex(0xe7c66a)},
      {"DARK", BackPattern::SCALLOPS, BackEmblem::DECO_DIAMOND, Color::FromHex(0x1c1d22),
       Color::FromHex(0x3a3c45), gold},
      {"FLOWERS", BackPattern::FLOWERS, BackEmblem::FLOWER, Color::FromHex(0x1d5f63),
       Color::FromHex(0xf3b6c4), Color::FromHex(0xf2d27a)},
      {"PURPLE_POLYGONS", BackPattern::POLYGONS, BackEmblem::NONE, Color::FromHex(0x2c1457),
       Color::FromHex(0x8a55d8), Color::FromHex(0xf0dca0)},
      {"BLUE", BackPattern::ARGYLE, BackEmblem::STAR_MEDALLION, Color::FromHex(0x17397e),
       Color::FromHex(0x3f6fc6), Color::FromHex(0xe9eef8)},
      {"BROWN", BackPattern::GUILLOCHE, BackEmblem::NONE, Color::FromHex(0x5b3a22), Color::FromHex(0xe7c79a),
       Color::FromHex(0xd9ac46)},
  };
}

}  // namespace assetgen
