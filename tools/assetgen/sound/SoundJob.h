#pragma once

#include <functional>
#include <string>

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// One sound file to make: its name under Sounds/ without the extension (the name the game loads
// it by), the encoder quality, and how to compute the finished samples. Jobs share nothing, so
// any number of them can run at once.
struct SoundJob {
  std::string name;
  float quality;
  std::function<SoundBuffer()> render;
};

}  // namespace assetgen::sound
