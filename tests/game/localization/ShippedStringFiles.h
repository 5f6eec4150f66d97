#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/localization/GameStringsLoader.h"

namespace game {

// Every string file the build put in the data folder, in name order.
inline std::vector<std::filesystem::path> ShippedStringFiles() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = engine::Resources::DataFolder() / GameStringsLoader::STRINGS_FOLDER;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace game
