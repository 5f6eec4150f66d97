#pragma once

#include <vector>

#include "tools/assetgen/SpriteJob.h"

namespace assetgen {

// The main screen's pictures (the logo in every language, the sky, the skyline and its lit windows, the
// stars) and the HUD's brass accents, under "Sprites/UI/".
class MainScreenSpriteCatalog {
 public:
  static void Add(std::vector<SpriteJob>& jobs);
};

}  // namespace assetgen
