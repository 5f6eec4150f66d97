#pragma once

#include <cstdint>
#include <string>

#include "tools/assetgen/art/Color.h"

namespace assetgen {

enum class BackgroundTexture { FELT, LEATHER, STAR_FIELD };

// One table background: a seamless tile and the preview the settings screen shows for it.
struct BackgroundStyle {
  std::string name;
  BackgroundTexture texture;
  Color base;
  std::uint64_t seed;
};

}  // namespace assetgen
