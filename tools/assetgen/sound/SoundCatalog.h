#pragma once

#include <vector>

#include "tools/assetgen/sound/SoundJob.h"

namespace assetgen::sound {

// Every sound effect and song of the game. The songs come first: they take by far the longest,
// and starting them first keeps a thread from finishing the run alone.
class SoundCatalog {
 public:
  static std::vector<SoundJob> All();
};

}  // namespace assetgen::sound
