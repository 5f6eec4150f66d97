#pragma once

#include <vector>

#include "tools/assetgen/art/CardBackStyle.h"

namespace assetgen {

// The seven card backs, under the names the game loads them by.
class CardBackStyleCatalog {
 public:
  static std::vector<CardBackStyle> All();
};

}  // namespace assetgen
