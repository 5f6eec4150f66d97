#pragma once

#include <string>

#include "tools/assetgen/art/Color.h"

namespace assetgen {

enum class BackPattern { LATTICE, ARGYLE, WAVES, SCALLOPS, FLOWERS, POLYGONS, GUILLOCHE };
enum class BackEmblem { STAR_MEDALLION, DECO_DIAMOND, FLOWER, NONE };

// One card back: a paper margin around a panel filled with a pattern in three colours.
struct CardBackStyle {
  std::string name;
  BackPattern pattern;
  BackEmblem emblem;
  Color ground;  // the panel's base colour
  Color light;   // the pattern's lines and highlights
  Color accent;  // gold details and the emblem's ring
  Color margin = Color::FromHex(0xfcfbf7);
};

}  // namespace assetgen
