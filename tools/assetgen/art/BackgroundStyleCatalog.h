#pragma once

#include <vector>

#include "tools/assetgen/art/BackgroundStyle.h"

namespace assetgen {

// The nine table backgrounds, under the names the game loads them by.
class BackgroundStyleCatalog {
 public:
  static std::vector<BackgroundStyle> All();
};

}  // namespace assetgen
