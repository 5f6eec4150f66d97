#pragma once

#include <vector>

#include "tools/assetgen/art/FaceStyle.h"

namespace assetgen {

// The four face styles the game offers, under the folder names it looks them up by.
class FaceStyleCatalog {
 public:
  static std::vector<FaceStyle> All();
};

}  // namespace assetgen
