#pragma once

#include <vector>

#include "tools/assetgen/SpriteJob.h"

namespace assetgen {

// The interface's sprites under "Sprites/UI/": the control pictures, the icons, and the main screen's art.
class UiSpriteCatalog {
 public:
  static void Add(std::vector<SpriteJob>& jobs);
};

}  // namespace assetgen
