#pragma once

#include <vector>

#include "tools/assetgen/SpriteJob.h"

namespace assetgen {

// Every sprite the game loads, under the path it loads it by (plus the file kind's extension), and the
// desktop icons.
class SpriteCatalog {
 public:
  static std::vector<SpriteJob> All();

 private:
  static void AddFaces(std::vector<SpriteJob>& jobs);
  static void AddBacks(std::vector<SpriteJob>& jobs);
  static void AddBackgrounds(std::vector<SpriteJob>& jobs);
  static void AddTableMarks(std::vector<SpriteJob>& jobs);
  static void AddEffects(std::vector<SpriteJob>& jobs);
  // The desktop's icons of the game (installed into the icon theme, not loaded by the game).
  static void AddAppIcons(std::vector<SpriteJob>& jobs);
};

}  // namespace assetgen
