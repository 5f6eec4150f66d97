#pragma once

#include <initializer_list>
#include <string_view>

namespace fuzz {

// Points the game's resources at a scratch data folder holding the shipped resources named, copied from
// the real data folder, and writes a target's input over one of them with PutResource.
void UseScratchData(std::initializer_list<std::string_view> shippedResources);
// Writes `content` as the resource at `path` ("Databases/GameScore"), as a .json file.
void PutResource(std::string_view path, std::string_view content);

}  // namespace fuzz
